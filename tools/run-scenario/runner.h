#pragma once
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <map>

#include "programs.h"
#include "scriptedplatform.h"
#include "transcript.h"

class QAction;
class QTableWidget;
namespace widgets {
class PictureBox;
}

namespace scenario {

// The program's windows in the order they were made (hidden ones too).
QList<QWidget*> programWindows();
// Destroys every program window, as ending the program does.
void closeProgramWindows();

// A text as a scenario file writes it: \ CR LF and TAB as \\ \r \n \t.
QString scenarioText(const QString& text);

// Carries out a scenario's commands on the windows of one program, as a user
// would, and writes what happens to the transcript.
class Runner {
public:
    explicit Runner(std::map<QString, ProgramStart> programs);
    // Runs every command of the file; returns the exit status (0; errors exit 2 at once).
    int run(const QString& scenarioPath);

private:
    void command(const QString& line);
    QString expand(const QString& text) const;

    void start(const QString& program);
    void closeWindow(const QString& name);
    void remove(const QString& path);
    QWidget* window(const QString& name);
    QObject* control(const QString& qualified);
    QAction* action(const QString& qualified);
    void requireUsable(QWidget* w, const QString& qualified);

    void show(const QString& qualified);
    void font(const QString& qualified);
    void tip(const QString& qualified);
    void text(const QString& qualified);
    void items(const QString& qualified);
    void set(const QString& qualified, const QString& value);
    void pick(const QString& qualified, const QString& value);
    QTableWidget* typedTable(const QString& qualified);
    void cell(const QString& qualified, const QString& rest);
    void rows(const QString& qualified, const QString& count);
    void click(const QString& qualified);
    void focus(const QString& qualified);
    void key(const QString& windowName, const QString& keys);
    void menu(const QString& qualified);
    void toolbar(const QString& key);
    void dialog(const QString& rest);
    void windows();
    widgets::PictureBox* pictureBox(const QString& qualified);
    void scene(const QString& qualified);
    void savePicture(const QString& qualified, const QString& path);
    void writeFile(const QString& rest);
    void showFile(const QString& path);
    void showPdf(const QString& path);
    void wait(int ms);
    void settle();
    void printLines(const QString& head, const QStringList& lines);

    std::map<QString, ProgramStart> programs_;
    Transcript out_;
    ScriptedPlatform platform_;
    QTemporaryDir tmp_;
    bool started_ = false;
};

}  // namespace scenario
