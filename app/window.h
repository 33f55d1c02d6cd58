#pragma once

#include "app/list_state.h"
#include "app/records.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class BrandBanner;
class FileList;
class QAction;
class QBoxLayout;
class QCheckBox;
class QDialog;
class QListWidgetItem;
class QMenu;
class QMessageBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QScrollArea;
class QPushButton;
class QSettings;
class QTimer;
class PagePicker;
class PropertiesPanel;
class QUndoStack;
class SuccessDialog;
class ThumbnailStore;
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
    // Moves the selected rows one place per step (-1 up, +1 down), as a block where they are
    // next to each other.
    void move(int delta);
    // Removes every selected row.
    void remove_current();
    void failed(const QString& message);

    // Undoable changes of the list: removing, clearing, moving, sorting, adding, page choices.
    void clear_rows();
    void undo();
    void redo();
    enum class SortKey { Name, Modified };
    void sort_rows(SortKey key, bool descending);
    void reverse_rows();
    // Opens a folder chooser; the PDFs directly in the chosen folder are added.
    void browse_folder();
    // Pictures of the rows' first pages, drawn by the page renderer `helper` (tandrel-render
    // beside the program unless a test names another); replaces the pictures shown so far.
    void show_thumbnails(const QString& helper);
    ThumbnailStore* thumbnails() const { return thumbnails_; }
    // The page picker open now, if any.
    PagePicker* page_picker() const;
    // Opens the page picker on the current row; its choice ("1-3, 7, 10-z") replaces the
    // row's when it is accepted, undoably.
    void choose_pages();
    // The pages a row gives to the merge: its chosen ones, or all.
    int chosen_page_count(int row) const;
    // Makes the two selected rows an interleaved pair, the upper one the front sides, after
    // asking whether the backs run last to first; undoably. The backs move up beside the
    // fronts. Stop interleaving ends the pair of the current row.
    void interleave_selected();
    void stop_interleaving();

    // Output name and preferences.
    void update_preview();
    void filename_changed(const QString& text);
    void restore_name();
    void save_preferences();
    void choose_folder();
    // Fills the document properties with those of the first file in the list.
    void take_properties_from_first_file();
    PropertiesPanel* properties_panel() const { return properties_; }

    // Merging.
    void start_merge();
    void merged(const QString& destination);

    void show_about();

    // The run in progress, if any: a check run or a merge run.
    const Worker* current_run() const;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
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
    QPushButton* add_folder = nullptr;
    QPushButton* arrange = nullptr;
    QLineEdit* folder = nullptr;
    QPushButton* change = nullptr;
    QLineEdit* custom = nullptr;
    QLineEdit* filename = nullptr;
    QPushButton* reset_name = nullptr;
    QCheckBox* double_sided = nullptr;
    PropertiesPanel* properties_ = nullptr;
    QProgressBar* progress = nullptr;
    QLabel* status = nullptr;
    QPushButton* merge = nullptr;
    QTimer* timer = nullptr;
    QPointer<QDialog> about_dialog;
    ThumbnailStore* thumbnails_ = nullptr;
    QPointer<PagePicker> page_picker_;

    ListState list_state() const;
    void restore(const ListState& state);
    // Runs `edit` and, if the rows changed, makes it one step to undo, named `text`.
    void record_change(const QString& text, const std::function<void()>& edit);
    void remember(const QString& text, ListState before);
    void refresh_undo_actions(bool busy);
    QList<int> selected_rows() const;
    bool can_move(int delta) const;
    bool can_interleave() const;
    bool can_stop_interleaving() const;
    void show_list_menu(const QPoint& pos);
    void build_actions();

    QUndoStack* undo_stack_ = nullptr;
    std::optional<ListState> before_drop_;
    QAction* undo_action_ = nullptr;
    QAction* redo_action_ = nullptr;
    QAction* pages_action_ = nullptr;
    QAction* interleave_action_ = nullptr;
    QAction* stop_interleaving_action_ = nullptr;
    QList<QAction*> list_actions_;
    QMenu* arrange_menu_ = nullptr;

    // The status line's first text, and again while fewer than two files are listed.
    static QString start_text();

    QWidget* build_header_card();
    QWidget* build_file_card();
    QWidget* build_output_card();

    // Where the window is short (a laptop at 150 % or 200 %), a smaller header, margins and
    // merge button leave room for three rows of the list and the save card's fields, so the
    // list's header and rows, folder, filename and MERGE FILES show at first view.
    void fit_height();
    void fit_choices_row();
    int save_fields_bottom() const;
    void name_controls();
    void show_save_card();

    BrandBanner* banner_ = nullptr;
    QBoxLayout* root_layout_ = nullptr;
    QBoxLayout* choices_row_ = nullptr;
    QWidget* file_card_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    QWidget* output_card_ = nullptr;
    QBoxLayout* file_card_layout_ = nullptr;
    QBoxLayout* output_card_layout_ = nullptr;
    QList<QWidget*> hidden_when_compact_;
    int full_cards_height_ = 0;
    bool compact_ = false;
    bool shown_before_ = false;

    std::unique_ptr<QSettings> own_settings_;
    bool bulk_loading_ = false;
    bool focus_list_when_idle_ = false;
    // Where the keyboard was when a run began, to return there when it ends; disabling the
    // controls would otherwise leave it on the first one still enabled (About).
    QPointer<QWidget> focus_before_run_;
    // The "Please wait" box of a refused close, open until the run it waits for ends.
    QPointer<QMessageBox> wait_box_;
};

// The paths with each folder among them replaced by the PDFs directly in it, in natural
// name order.
QStringList pdfs_in_folders(const QStringList& paths);

// The first free path for `name` in `folder`: the name itself, else "stem (2).pdf", ...
QString free_destination(const QString& folder, const QString& name);
