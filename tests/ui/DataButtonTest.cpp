// Window tests of the Data button: its checks, its dialog, the file it writes and a cancelled save.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "datafile/DataFileSave.h"
#include "tests/ui/MainWindowFixture.h"
#include "view/ui/DataSaveDialog.h"

namespace gerolan {

namespace {

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The same settings typed into the fields, as gerolan-cli takes them.
struct Setting {
    int field;
    const char* name;
    const char* value;
};

class DataButtonTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(directory.isValid());
        path = directory.filePath("pair.dat");
        window().chooseDataFile = [this] {
            ++dialogs;
            return chosen;
        };
        chosen = path;
    }
    void clickData() { QTest::mouseClick(button("Button4"), Qt::LeftButton); }

    QTemporaryDir directory;
    QString path, chosen;
    int dialogs = 0;
};

struct TooManyTeeth {
    const char* z1;
    const char* z2;
    const char* pinion;
    const char* wheel;
    const char* message;
    int field;
};

class TooManyTeethTest : public DataButtonTest, public ::testing::WithParamInterface<TooManyTeeth> {};

// No dialog: the message, the focus on the count in question, and the error state.
TEST_P(TooManyTeethTest, RefusesTheSaveBeforeTheDialog) {
    const TooManyTeeth c = GetParam();
    enter(1, c.z1);
    enter(2, c.z2);
    enter(19, c.pinion);
    enter(20, c.wheel);
    ASSERT_TRUE(messages.empty());
    clickData();
    ASSERT_EQ(messages, (Messages{{"  Error !", c.message}}));
    EXPECT_EQ(focused(), field(c.field));
    EXPECT_EQ(state().activeField, c.field);
    EXPECT_EQ(state().inputError, 1);
    EXPECT_EQ(dialogs, 0);
    EXPECT_FALSE(QFile::exists(path));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, TooManyTeethTest,
    ::testing::Values(
        TooManyTeeth{"300", "47", "250", "3", "It is possible to save data for max. 200 teeth of the pinion.", 19},
        TooManyTeeth{"25", "300", "3", "201", "It is possible to save data for max. 200 teeth of the wheel.", 20},
        TooManyTeeth{"300", "300", "201", "201", "It is possible to save data for max. 200 teeth of the pinion.", 19}),
    [](const ::testing::TestParamInfo<TooManyTeeth>& info) {
        return std::string("Pinion") + info.param.pinion + "Wheel" + info.param.wheel;
    });

TEST_F(DataButtonTest, ACancelledDialogWritesNothing) {
    chosen.clear();
    clickData();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(state().savingData, 0);
    EXPECT_TRUE(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
    EXPECT_TRUE(messages.empty());
}

class SameFileAsTheCommandLine : public DataButtonTest, public ::testing::WithParamInterface<std::vector<Setting>> {};

// The Data button and gerolan-cli --data write the same bytes for the same pair (the file's
// first line is its name, so both write to the same path in turn). The progress window is up
// from the start, and the picture is asked to repaint all the while: the picture, which
// shares the contours with the save, waits.
TEST_P(SameFileAsTheCommandLine, ForThePairTypedIntoTheFields) {
    QStringList arguments;
    for (const Setting& setting : GetParam()) {
        enter(setting.field, setting.value);
        arguments << "--set" << QString("%1=%2").arg(setting.name, setting.value);
    }
    window().saveProgressDelayMs = 0;
    QTimer repaints;
    QObject::connect(&repaints, &QTimer::timeout, [this] { window().paintBox()->repaint(); });
    repaints.start(0);
    clickData();
    repaints.stop();
    ASSERT_TRUE(messages.empty()) << messages.front().second;
    const QByteArray fromWindow = contentOf(path);
    ASSERT_TRUE(fromWindow.startsWith(path.toUtf8() + "\r\n\r\n"));
    ASSERT_TRUE(fromWindow.endsWith("\r\n"));
    ASSERT_TRUE(QFile::remove(path));

    QProcess cli;
    cli.start(GEROLAN_CLI_PATH, arguments << "--data" << path);
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    EXPECT_EQ(contentOf(path), fromWindow);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, SameFileAsTheCommandLine,
    ::testing::Values(std::vector<Setting>{{6, "betaDeg", "12"}, {4, "x1", "0.25"}, {19, "drawnTeeth1", "2"},
                                           {20, "drawnTeeth2", "4"}},
                      std::vector<Setting>{{2, "z2", "-47"}, {6, "betaDeg", "15"}, {20, "drawnTeeth2", "5"}},
                      std::vector<Setting>{{19, "drawnTeeth1", "25"}, {20, "drawnTeeth2", "47"}}),
    [](const ::testing::TestParamInfo<std::vector<Setting>>& info) {
        std::string name;
        for (const Setting& setting : info.param) name += std::string(setting.name) + "_";
        return name + std::to_string(info.index);
    });

// Cancel in the progress window: no file is left behind and the earlier file is untouched.
TEST_F(DataButtonTest, ACancelledSaveLeavesTheEarlierFile) {
    writeFile(path, "earlier\r\n");
    enter(19, "10");
    enter(20, "10");
    window().saveProgressDelayMs = 0;
    QTimer cancel;
    int cancels = 0;
    QObject::connect(&cancel, &QTimer::timeout, [this, &cancels] {
        auto* progress = window().findChild<QProgressDialog*>();
        if (!progress || !progress->isVisible()) return;
        progress->findChild<QPushButton*>()->click();
        ++cancels;
    });
    cancel.start(0);
    clickData();
    cancel.stop();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(contentOf(path), "earlier\r\n");
    EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"pair.dat"});
    EXPECT_EQ(state().savingData, 0);
    EXPECT_TRUE(messages.empty());
}

// The field's message is shown as the press leaves it; there is no mesh to save.
TEST_F(DataButtonTest, NoDialogWhileTheLastEntryIsRefused) {
    typeInto(3, "-4");
    clickData();
    EXPECT_EQ(messages, (Messages{{"  Error !", "Invalid input of normal module mn."}}));
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(focused(), field(3));
}

TEST_F(DataButtonTest, AFileThatCannotBeCreatedIsReported) {
    chosen = directory.filePath("missing/pair.dat");
    clickData();
    EXPECT_EQ(messages, (Messages{{"  Error !", chosen.toStdString() + ": " + std::strerror(ENOENT)}}));
    EXPECT_EQ(state().savingData, 0);
}

// A named pipe chosen in the dialog is refused with its message and stays a pipe.
TEST_F(DataButtonTest, ANamedPipeIsNotReplaced) {
    const QByteArray name = path.toUtf8();
    ASSERT_EQ(::mkfifo(name.constData(), 0644), 0);
    clickData();
    EXPECT_EQ(messages, (Messages{{"  Error !", name.toStdString() + kNotARegularFile}}));
    struct stat node {};
    ASSERT_EQ(::lstat(name.constData(), &node), 0);
    EXPECT_TRUE(S_ISFIFO(node.st_mode));
    EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"pair.dat"});
    EXPECT_EQ(state().savingData, 0);
}

// The dialog offers "*.dat" as its filter and initial name, asks before replacing a file and
// adds no extension of its own.
TEST_F(DataButtonTest, TheSaveDialogAsksForADatFile) {
    bool inspected = false;
    QTimer::singleShot(0, [&inspected] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->nameFilters(), QStringList{"*.dat"});
        EXPECT_TRUE(dialog->defaultSuffix().isEmpty());
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_TRUE(dialog->isSizeGripEnabled());
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text().toStdString(), "*.dat");
        inspected = true;
        dialog->reject();
    });
    EXPECT_TRUE(askDataFileName(&window()).isEmpty());
    EXPECT_TRUE(inspected);
}

} // namespace

} // namespace gerolan
