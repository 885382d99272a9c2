// The DXF text (R12, AC1009) of the sections of both gears, written with dxflib.
#include "cad/DxfWriter.h"

#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <charconv>
#include <cstring>
#include <memory>
#include <string>

namespace gerolan {

namespace {

// dxflib's group writer, turned from its file to the sink. Its own real numbers carry at most
// 16 decimals (none beyond the sixth in the minimal R12), and it flushes the file after each
// one; this one writes the shortest text that reads back as the same double and hands the sink
// large blocks.
class SinkWriter final : public DL_WriterA {
public:
    SinkWriter(ByteSink& sink, DL_Codes::version version) : DL_WriterA("", version), sink_(sink) {}
    ~SinkWriter() override = default;
    SinkWriter(const SinkWriter&) = delete;
    SinkWriter& operator=(const SinkWriter&) = delete;

    void dxfReal(int gc, double value) const override {
        char text[400];
        const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
        std::string_view written(text, static_cast<std::size_t>(end - text));
        groupCode(gc);
        buffer_.append(written);
        if (written.find('.') == std::string_view::npos) buffer_.append(".0");
        buffer_.push_back('\n');
        flushWhenFull();
    }
    void dxfInt(int gc, int value) const override {
        char text[16];
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        groupCode(gc);
        const std::size_t digits = static_cast<std::size_t>(end - text);
        if (digits < 6) buffer_.append(6 - digits, ' ');
        buffer_.append(text, digits);
        buffer_.push_back('\n');
    }
    void dxfHex(int gc, int value) const override {
        char text[16];
        const auto end = std::to_chars(text, text + sizeof text, static_cast<unsigned>(value), 16).ptr;
        for (char* c = text; c != end; ++c)
            if (*c >= 'a' && *c <= 'f') *c = static_cast<char>(*c - 'a' + 'A');
        dxfString(gc, std::string(text, end));
    }
    void dxfString(int gc, const char* value) const override {
        groupCode(gc);
        buffer_.append(value);
        buffer_.push_back('\n');
    }
    void dxfString(int gc, const std::string& value) const override { dxfString(gc, value.c_str()); }

    // Hands what is left to the sink; false when any write failed.
    bool finish() const {
        flush();
        return !failed_;
    }

private:
    static constexpr std::size_t kBlock = 1 << 20;

    void groupCode(int gc) const {
        char text[16];
        const auto end = std::to_chars(text, text + sizeof text, gc).ptr;
        const std::size_t digits = static_cast<std::size_t>(end - text);
        if (digits < 3) buffer_.append(3 - digits, ' ');
        buffer_.append(text, digits);
        buffer_.push_back('\n');
    }
    void flushWhenFull() const {
        if (buffer_.size() >= kBlock) flush();
    }
    void flush() const {
        if (!failed_ && !buffer_.empty() && !sink_.write(buffer_.data(), buffer_.size())) failed_ = true;
        buffer_.clear();
    }

    ByteSink& sink_;
    mutable std::string buffer_;
    mutable bool failed_ = false;
};

struct LayerStyle {
    const char* name;
    int colour;
};

constexpr LayerStyle kLayers[] = {{"0", DL_Codes::white},
                                  {kPinionLayer, DL_Codes::red},
                                  {kWheelLayer, DL_Codes::blue},
                                  {kPinionCirclesLayer, DL_Codes::green},
                                  {kWheelCirclesLayer, DL_Codes::cyan}};

DL_Attributes onLayer(const char* layer) { return DL_Attributes(layer, DL_Codes::bylayer, 0, "BYLAYER", 1.0); }

void writeTables(DL_Dxf& dxf, SinkWriter& dw) {
    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(1);
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dw.tableEnd();
    dw.tableLayers(static_cast<int>(std::size(kLayers)));
    for (const LayerStyle& layer : kLayers)
        dxf.writeLayer(dw, DL_LayerData(layer.name, 0), DL_Attributes("", layer.colour, 0, "CONTINUOUS", 1.0));
    dw.tableEnd();
    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData("STANDARD", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dw.sectionEnd();
}

// The closed outline: every piece's points after its first, which the piece before it ends with.
void writeOutline(DL_Dxf& dxf, SinkWriter& dw, const GearSection& section, const char* layer) {
    dxf.writePolyline(dw, DL_PolylineData(0, 0, 0, 1), onLayer(layer));
    for (const OutlinePiece& piece : section.pieces)
        for (std::size_t i = 1; i < piece.points.size(); ++i)
            dxf.writeVertex(dw, DL_VertexData(piece.points[i].x, piece.points[i].y, 0.0, 0.0));
    // The end of the vertices, on the layer of its polyline as readers of R12 expect.
    dw.entity("SEQEND");
    dw.dxfString(8, layer);
}

void writeCircle(DL_Dxf& dxf, SinkWriter& dw, Point2 centre, double diameter, const char* layer) {
    dxf.writeCircle(dw, DL_CircleData(centre.x, centre.y, 0.0, diameter / 2), onLayer(layer));
}

void writeGear(DL_Dxf& dxf, SinkWriter& dw, const GearSection& section) {
    const bool pinion = section.gear == 1;
    const char* layer = pinion ? kPinionLayer : kWheelLayer;
    writeOutline(dxf, dw, section, layer);
    if (section.rimDiameter) writeCircle(dxf, dw, section.centre, *section.rimDiameter, layer);
    for (const SectionCircle& circle : section.circles)
        writeCircle(dxf, dw, section.centre, circle.diameter, pinion ? kPinionCirclesLayer : kWheelCirclesLayer);
}

// dxflib takes the version of its entities from its out(): given no file name, it opens no
// file and keeps only the version.
void chooseR12(DL_Dxf& dxf) { std::unique_ptr<DL_WriterA>(dxf.out("", DL_Codes::AC1009)); }

} // namespace

bool writeDxf(const GearSection& pinion, const GearSection& wheel, ByteSink& sink) {
    DL_Dxf dxf;
    chooseR12(dxf);
    SinkWriter dw(sink, DL_Codes::AC1009);
    dxf.writeHeader(dw);
    dw.sectionEnd();
    writeTables(dxf, dw);
    dw.sectionBlocks();
    dw.sectionEnd();
    dw.sectionEntities();
    writeGear(dxf, dw, pinion);
    writeGear(dxf, dw, wheel);
    dw.sectionEnd();
    dw.dxfEOF();
    return dw.finish();
}

} // namespace gerolan
