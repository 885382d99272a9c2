// The STEP file as OpenCASCADE's XCAF reader reads it back: its free shapes by their names.
#pragma once

#include <gtest/gtest.h>

#include <STEPCAFControl_Reader.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Shape.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <map>
#include <string>

namespace gerolan::steptest {

// Reads a STEP file into a new XCAF document and returns its free shapes in a map keyed by their
// names.
inline std::map<std::string, TopoDS_Shape> readNamedShapes(const std::string& path) {
    STEPCAFControl_Reader reader;
    reader.SetNameMode(Standard_True);
    // EXPECT rather than ASSERT, since ASSERT can only return from a function without a result.
    EXPECT_EQ(reader.ReadFile(path.c_str()), IFSelect_RetDone);
    Handle(TDocStd_Document) document;
    XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", document);
    EXPECT_TRUE(reader.Transfer(document));
    const Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(document->Main());
    TDF_LabelSequence labels;
    shapes->GetFreeShapes(labels);
    std::map<std::string, TopoDS_Shape> named;
    for (const TDF_Label& label : labels) {
        Handle(TDataStd_Name) name;
        const std::string text = label.FindAttribute(TDataStd_Name::GetID(), name) ? TCollection_AsciiString(name->Get()).ToCString() : "";
        // A repeated name overwrites the earlier shape, so a caller that checks the map's size
        // also notices duplicates.
        named[text] = XCAFDoc_ShapeTool::GetShape(label);
    }
    // The shapes hold their geometry by counted handles, so they outlive the closed document.
    XCAFApp_Application::GetApplication()->Close(document);
    return named;
}

} // namespace gerolan::steptest
