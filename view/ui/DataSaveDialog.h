// The Data button's save dialog and the progress window of a long save.
#pragma once

#include <QProgressDialog>
#include <QString>

#include "datafile/DataFileWriter.h"

class QWidget;

namespace gerolan {

// A save that has not finished after this time shows its progress window.
inline constexpr int kSaveProgressDelayMs = 500;

// The save dialog: filter "*.dat", initial name "*.dat", a question before an existing file is
// replaced, no default extension (the name is used as given). Empty when cancelled.
QString askDataFileName(QWidget* parent);

// The progress of one save, shown only once it has run for `delayMs`; its Cancel stops the save.
class SaveProgress {
public:
    SaveProgress(QWidget* parent, int delayMs);
    ProgressCallback callback();

private:
    QProgressDialog dialog_;
};

} // namespace gerolan
