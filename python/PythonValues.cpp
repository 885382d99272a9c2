// The values between Python and the program: the report's JSON as Python objects, a Python value as typed text.
#include "python/PythonValues.h"

#include <cmath>

namespace py = pybind11;

namespace gerolan {

// Carries values across the Python boundary in both directions: a JSON tree becomes nested Python
// objects, and a single Python value becomes the text that the named entries take. The first
// direction calls itself for each array item and object value, so the calls go as deep as the JSON
// does. The second tries the types in a fixed order and raises a Python TypeError when none fits.
// Both work on Python objects, so the caller must hold the GIL.
py::object pythonObject(const nlohmann::ordered_json& json) {
    switch (json.type()) {
    case nlohmann::json::value_t::null: return py::none();
    case nlohmann::json::value_t::boolean: return py::bool_(json.get<bool>());
    case nlohmann::json::value_t::number_integer: return py::int_(json.get<std::int64_t>());
    case nlohmann::json::value_t::number_unsigned: return py::int_(json.get<std::uint64_t>());
    case nlohmann::json::value_t::number_float: {
        const double value = json.get<double>();
        return std::isfinite(value) ? py::object(py::float_(value)) : py::object(py::none());
    }
    case nlohmann::json::value_t::string: return py::str(json.get_ref<const std::string&>());
    case nlohmann::json::value_t::array: {
        py::list list;
        for (const auto& item : json) list.append(pythonObject(item));
        return list;
    }
    case nlohmann::json::value_t::object: {
        py::dict dict;
        for (const auto& [key, item] : json.items()) dict[py::str(key)] = pythonObject(item);
        return dict;
    }
    default: return py::none();
    }
}

std::string typedText(py::handle value) {
    if (py::isinstance<py::str>(value)) return value.cast<std::string>();
    // Python's bool is a subclass of int, so this test has to come before the one for int;
    // otherwise True would give "True" and not "1".
    if (py::isinstance<py::bool_>(value)) return value.cast<bool>() ? "1" : "0";
    if (py::isinstance<py::int_>(value)) return py::str(value).cast<std::string>();
    // Whole numbers of other types (numpy's) by their value.
    if (PyIndex_Check(value.ptr())) return py::str(py::reinterpret_steal<py::object>(PyNumber_Index(value.ptr()))).cast<std::string>();
    if (py::isinstance<py::float_>(value)) return py::repr(value).cast<std::string>();
    throw py::type_error("a value is a str, a bool, an int or a float, not " +
                         py::str(py::type::handle_of(value).attr("__name__")).cast<std::string>());
}

} // namespace gerolan
