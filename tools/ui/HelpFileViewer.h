// A small viewer for the program's help file: shows the section of one context number.
#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

namespace gerolan {

class HelpFileViewer final : public QDialog {
public:
    HelpFileViewer();

    // Where the help file is looked for; beside the program unless set.
    void setHelpDirectory(const QString& directory) { directory_ = directory; }
    // Opens the file at the context; false when it cannot be read or has no such context.
    bool open(const QString& fileName, int context);
    QString shownText() const;

private:
    void showAboveModalWindow();

    QPlainTextEdit* text_;
    QString directory_;
};

// The section of one context ("@context N title" up to the next "@context") of a help text.
QString helpSection(const QString& helpText, int context);

} // namespace gerolan
