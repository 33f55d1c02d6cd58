#pragma once

#include "app/records.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class FileList;
class QDialog;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSettings;
class QTimer;
class SuccessDialog;
class Worker;

// The main window: the list of PDFs, the output settings and the merge button.
class Window : public QWidget {
    Q_OBJECT

public:
    // Without a store the window uses its own per-user one; a store passed in stays the
    // caller's and must outlive the window.
    explicit Window(QSettings* settings = nullptr);
    ~Window() override;

    // Adding and arranging files.
    void browse();
    QStringList paths() const;
    void add_paths(const QStringList& candidates);
    void run_worker(Worker* run, std::function<void(const QVariant&)> on_done);
    void files_loaded(const CheckResult& result);
    void finished();
    void set_busy(bool busy);
    void refresh();
    using QWidget::move;
    void move(int delta);
    void remove_current();
    void failed(const QString& message);

    // Output name and preferences.
    void update_preview();
    void filename_changed(const QString& text);
    void restore_name();
    void save_preferences();
    void choose_folder();

    // Merging.
    void start_merge();
    void merged(const QString& destination);

    void show_about();

    QSettings* settings;
    QPointer<Worker> worker;
    std::optional<std::pair<QString, int>> pending_success;
    QPointer<SuccessDialog> success_dialog;
    bool filename_edited = false;

    QPushButton* about = nullptr;
    QLabel* count_label = nullptr;
    QPushButton* add = nullptr;
    FileList* files = nullptr;
    QPushButton* up = nullptr;
    QPushButton* down = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* clear = nullptr;
    QLineEdit* folder = nullptr;
    QPushButton* change = nullptr;
    QLineEdit* custom = nullptr;
    QLineEdit* filename = nullptr;
    QPushButton* reset_name = nullptr;
    QProgressBar* progress = nullptr;
    QLabel* status = nullptr;
    QPushButton* merge = nullptr;
    QTimer* timer = nullptr;
    QPointer<QDialog> about_dialog;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* build_header_card();
    QWidget* build_file_card();
    QWidget* build_output_card();

    std::unique_ptr<QSettings> own_settings_;
    bool bulk_loading_ = false;
    bool focus_list_when_idle_ = false;
};

// The first free path for `name` in `folder`: the name itself, else "stem (2).pdf", ...
QString free_destination(const QString& folder, const QString& name);

// Tooltip text shown literally, even where it looks like markup.
QString plain_tooltip(const QString& text);
