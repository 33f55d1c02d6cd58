#pragma once

#include "temp_folder.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

class FileList;
class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class SuccessDialog;
class Window;

// The window's controls, found the way assistive technology finds them: by their accessible
// names (object names are style hooks here and repeat, "primary" and "section").
struct WindowControls {
    QPushButton* about;
    QLabel* count_label;
    QPushButton* add;
    FileList* files;
    QPushButton* up;
    QPushButton* down;
    QPushButton* remove;
    QPushButton* clear;
    QPushButton* add_folder;
    QPushButton* arrange;
    QLineEdit* folder;
    QPushButton* change;
    QLineEdit* custom;
    QLineEdit* filename;
    QPushButton* reset_name;
    QCheckBox* double_sided;
    QProgressBar* progress;
    QLabel* status;
    QPushButton* merge;
    QTimer* timer;
};
WindowControls ui(const Window& window);

// The completion dialog opened last, or null.
SuccessDialog* success_dialog(const Window& window);

// The About dialog opened last, or null.
QDialog* about_dialog(const Window& window);

// Types `text` into the filename field as a user would, replacing what it shows.
void type_filename(const Window& window, const QString& text);

// A settings store in an INI file of its own, so tests never touch the user's settings.
std::unique_ptr<QSettings> ini_settings(const TempFolder& folder);

// Lets the event loop run until the window has no run in progress.
bool wait_idle(Window& window, int timeout_ms = 30000);

// Writes a small PDF and returns its path.
QString make_pdf(const TempFolder& folder, const QString& name, const QString& label = "A",
                 int pages = 1);

QString qpath(const std::string& path);

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// A desktop of its own in `folder` for xdg-mime and xdg-open: one program, which opens the
// given types ("inode/directory", "application/pdf"); nothing opens the others.
class FakeDesktop {
public:
    FakeDesktop(const TempFolder& folder, const QStringList& types);

private:
    ScopedEnv config_home_, config_dirs_, data_home_, data_dirs_, desktop_, session_;
};

// The texts of the list's rows, top first.
QStringList row_texts(const Window& window);
