// The STEP file of the gears: one named solid per gear, AP214, written through the atomic save.
#include "cad/StepExport.h"

#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_ProgressIndicator.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <Message_ProgressScope.hxx>
#include <STEPControl_Controller.hxx>
#include <STEPControl_Writer.hxx>
#include <Standard_Failure.hxx>
#include <StepBasic_Product.hxx>
#include <StepData_Protocol.hxx>
#include <StepData_StepModel.hxx>
#include <StepData_StepWriter.hxx>

#include <array>
#include <ostream>
#include <streambuf>

#include "save/AtomicFile.h"
#include "save/SaveCancellation.h"

namespace gerolan {

namespace {

// An output stream buffer that hands its bytes to a ByteSink in blocks.
class SinkBuffer final : public std::streambuf {
public:
    explicit SinkBuffer(ByteSink& sink) : sink_(sink) { setp(block_.data(), block_.data() + block_.size()); }
    SinkBuffer(const SinkBuffer&) = delete;
    SinkBuffer& operator=(const SinkBuffer&) = delete;

protected:
    int_type overflow(int_type c) override {
        if (!flushBlock()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return flushBlock() ? 0 : -1; }

private:
    bool flushBlock() {
        const std::size_t size = static_cast<std::size_t>(pptr() - pbase());
        setp(block_.data(), block_.data() + block_.size());
        return size == 0 || sink_.write(block_.data(), size);
    }

    ByteSink& sink_;
    std::array<char, 1 << 16> block_{};
};

// The translator reports its statistics to the console; the program's own output (the command
// line's report on stdout) must not be mixed with them, so only failures are printed.
void quietTranslator() {
    const Message_SequenceOfPrinters& printers = Message::DefaultMessenger()->Printers();
    for (Message_SequenceOfPrinters::Iterator printer(printers); printer.More(); printer.Next())
        printer.Value()->SetTraceLevel(Message_Fail);
}

// The translator's progress, asked whether to stop: it stops where the work that saves the file
// has been cancelled, so that a cancelled export does not wait for the whole translation.
class CancelledSaveBreak final : public Message_ProgressIndicator {
public:
    Standard_Boolean UserBreak() override {
        const SaveCancellation* cancellation = savesCancellation();
        return cancellation != nullptr && cancellation->cancelled();
    }
    void Show(const Message_ProgressScope&, const Standard_Boolean) override {}
};

// Gives the products the model has gained after its first `before` entities the name as their
// name and identifier.
void nameNewProducts(const StepData_StepModel& model, Standard_Integer before, const std::string& name) {
    const Handle(TCollection_HAsciiString) text = new TCollection_HAsciiString(name.c_str());
    for (Standard_Integer k = before + 1; k <= model.NbEntities(); ++k) {
        const Handle(StepBasic_Product) product = Handle(StepBasic_Product)::DownCast(model.Value(k));
        if (product.IsNull()) continue;
        product->SetId(text);
        product->SetName(text);
    }
}

// The STEP model of the solids, AP214, each the product of its name. The edges carry their
// curves in space only: a reader finds their curves on the faces again (they are the faces'
// boundaries in parameter space and the curves of the end planes), and leaving them out halves
// the file and the time to write it. The model's graph of references is not built for each
// solid: only the printing needs it, and it builds it once.
Handle(StepData_StepModel) translated(const std::vector<NamedSolid>& solids, STEPControl_Writer& writer) {
    STEPControl_Controller::Init();
    quietTranslator();
    Interface_Static::SetCVal("write.step.schema", "AP214IS");
    Interface_Static::SetCVal("write.step.unit", "MM");
    Interface_Static::SetIVal("write.surfacecurve.mode", 0);
    const Handle(CancelledSaveBreak) progress = new CancelledSaveBreak;
    Message_ProgressScope scope(progress->Start(), "STEP", static_cast<Standard_Real>(solids.size()));
    for (const NamedSolid& solid : solids) {
        const Standard_Integer before = writer.Model()->NbEntities();
        const IFSelect_ReturnStatus status = writer.Transfer(solid.shape, STEPControl_AsIs, Standard_False, scope.Next());
        if (status != IFSelect_RetDone || progress->UserBreak()) return {};
        nameNewProducts(*writer.Model(), before, solid.name);
    }
    return writer.Model();
}

bool printModel(const Handle(StepData_StepModel)& model, ByteSink& sink) {
    const Handle(StepData_Protocol) protocol = Handle(StepData_Protocol)::DownCast(model->Protocol());
    if (protocol.IsNull()) return false;
    SinkBuffer buffer(sink);
    std::ostream stream(&buffer);
    StepData_StepWriter writer(model);
    writer.SendModel(protocol);
    const bool printed = writer.Print(stream);
    stream.flush();
    return printed && stream.good();
}

} // namespace

bool writeStep(const std::vector<NamedSolid>& solids, ByteSink& sink) {
    try {
        STEPControl_Writer writer;
        const Handle(StepData_StepModel) model = translated(solids, writer);
        return !model.IsNull() && printModel(model, sink);
    } catch (const Standard_Failure&) {
        return false;
    }
}

StepOutcome saveStep(const std::vector<NamedSolid>& solids, const std::string& path) {
    AtomicFile file(path);
    if (file.state() == SaveState::Writing && writeStep(solids, file)) file.commit();
    switch (file.state()) {
    case SaveState::Committed: return {true, {}};
    case SaveState::NotRegularFile: return {false, path + kStepNotARegularFile};
    case SaveState::Failed: return {false, saveFailure(path, file.error())};
    case SaveState::Writing: break;
    }
    return {false, kStepNotTranslated};
}

} // namespace gerolan
