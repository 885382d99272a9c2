// The values between Python and the program: the report's JSON as Python objects, a Python value
// as the text a user types.
#pragma once

#include <string>

#include <nlohmann/json.hpp>
#include <pybind11/pybind11.h>

namespace gerolan {

// The JSON as Python objects: objects as dicts in their order, arrays as lists, numbers as the
// same int or float, and a number that is not finite as None, as the command line prints it.
pybind11::object pythonObject(const nlohmann::ordered_json& json);

// The text typed for a value: a str as it is, a bool as 1 or 0 (a box clicked or not), an int in
// decimal (and so any whole number, numpy's too), a float in the shortest text that reads back as the same double.
std::string typedText(pybind11::handle value);

} // namespace gerolan
