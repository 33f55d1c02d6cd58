#include "app/window.h"

#include "app/app_icon.h"
#include "app/brand.h"
#include "app/brand_banner.h"
#include "app/file_delegate.h"
#include "app/file_list.h"
#include "app/message_box.h"
#include "app/native_path.h"
#include "app/natural_order.h"
#include "app/return_key.h"
#include "app/save_folder.h"
#include "app/screen_fit.h"
#include "app/success_dialog.h"
#include "app/worker.h"
#include "core/names/names.h"
#include "core/names/path_rules.h"
#include "core/pdf/page_choice.h"
#include "core/refused.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSet>
#include <QSettings>
#include <QShowEvent>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace {

const QString START_TEXT = QStringLiteral("Add at least 2 PDFs to get started.");

// The white card look of the file and output cards, with the card's vertical layout.
QVBoxLayout* content_card_layout(QFrame* card, const QMargins& margins) {
    card->setObjectName(QStringLiteral("card"));
    auto* layout = new QVBoxLayout(card);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->setContentsMargins(margins);
    return layout;
}

QLabel* row_label(const QString& text) {
    auto* label = new QLabel(text);
    label->setFixedWidth(110);
    return label;
}

// The key under which the same file is recognised, whatever form its path came in.
QString path_key(const QString& resolved) {
    return from_native(tandrel::same_file_key(to_native(resolved)));
}

QString resolved_key(const QString& path) {
    return from_native(tandrel::same_file_key(tandrel::resolve_path(to_native(path))));
}

QString join_path(const QString& folder, const QString& name) {
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()))
        return folder + name;
    return folder + QDir::separator() + name;
}

} // namespace

QString plain_tooltip(const QString& text) {
    if (!Qt::mightBeRichText(text))
        return text;
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<p style=\"white-space:pre\">") + escaped + QStringLiteral("</p>");
}

QString free_destination(const QString& folder, const QString& name) {
    // Any entry takes a name, following links: a link that points nowhere leaves it free.
    const std::string free =
        tandrel::first_free_name(name.toStdString(), [&](const std::string& candidate) {
            return QFileInfo::exists(join_path(folder, QString::fromStdString(candidate)));
        });
    return join_path(folder, QString::fromStdString(free));
}

Window::Window(QSettings* store) : QWidget(nullptr), settings(store) {
    if (!settings) {
        own_settings_ =
            std::make_unique<QSettings>(QStringLiteral("Tandrel"), QStringLiteral("Tandrel"));
        settings = own_settings_.get();
    }

    setWindowTitle(QStringLiteral("Tandrel"));
    setWindowIcon(app_icon());
    setAcceptDrops(true);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(24, 16, 24, 16);
    root->setSpacing(10);

    // The cards scroll when the screen is too short for them (a laptop at 150 % or 200 %),
    // after the file list has given up its extra height; the merge button below stays in
    // view.
    auto* cards = new QWidget;
    cards->setObjectName(QStringLiteral("cards"));
    auto* column = new QVBoxLayout(cards);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(build_header_card());
    auto* steps = new QLabel(QStringLiteral(
        "1  Add your PDFs     \u2192     2  Drag to reorder     \u2192     3  Merge and save"));
    steps->setObjectName(QStringLiteral("steps"));
    hidden_when_compact_.append(steps);
    column->addWidget(steps);
    column->addWidget(build_file_card(), 1);
    output_card_ = build_output_card();
    column->addWidget(output_card_);
    auto* scroller = new QScrollArea;
    scroller_ = scroller;
    scroller->setObjectName(QStringLiteral("cardScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    // Not a Tab stop: it has no focus mark, and arrow keys there would only scroll the cards.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroller->setWidget(cards);
    scroller->viewport()->setAutoFillBackground(false);
    cards->setAutoFillBackground(false);
    root->addWidget(scroller, 1);
    // Where the cards scroll, the field or button the keyboard reaches is scrolled into view.
    connect(qApp, &QApplication::focusChanged, scroller, [scroller](QWidget*, QWidget* now) {
        if (!now || !scroller->widget()->isAncestorOf(now))
            return;
        // The whole widget, not only a text field's cursor.
        const QPoint centre = now->mapTo(scroller->widget(), now->rect().center());
        scroller->ensureVisible(centre.x(), centre.y(), now->width() / 2 + 8,
                                now->height() / 2 + 8);
    });

    progress = new QProgressBar;
    progress->setFixedHeight(5);
    progress->setTextVisible(false);
    QSizePolicy keep = progress->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    progress->setSizePolicy(keep);
    progress->hide();
    root->addWidget(progress);

    auto* bottom = new QHBoxLayout;
    status = new QLabel(START_TEXT);
    status->setFixedHeight(36);
    status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    bottom->addWidget(status, 1);
    merge = new QPushButton(QStringLiteral("MERGE FILES"));
    merge->setObjectName(QStringLiteral("primary"));
    merge->setMinimumSize(210, 52);
    connect(merge, &QPushButton::clicked, this, &Window::start_merge);
    bottom->addWidget(merge);
    root->addLayout(bottom);

    auto* model = files->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &Window::refresh);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &Window::refresh);
    connect(model, &QAbstractItemModel::modelReset, this, &Window::refresh);
    // A row dragged to another place is moved within the model, and the current row moves
    // with it without a current-row signal.
    connect(model, &QAbstractItemModel::rowsMoved, this, &Window::refresh);
    connect(files, &QListWidget::currentRowChanged, this, &Window::refresh);
    connect(files->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Window::refresh);
    build_actions();
    name_controls();
    press_buttons_on_return(this);
    fit_to_screen(this, QSize(720, 680), QSize(900, 760));

    timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("previewTimer"));
    connect(timer, &QTimer::timeout, this, &Window::update_preview);
    timer->start(30000);

    update_preview();
    refresh();
    full_cards_height_ = cards->minimumSizeHint().height();
    fit_height();
}

void Window::name_controls() {
    // What a screen reader says for each control, where its text alone says too little.
    const std::pair<QWidget*, const char*> names[] = {
        {about, "About Tandrel"},
        {add, "Add PDF files"},
        {add_folder, "Add the PDFs of a folder"},
        {arrange, "Sort the list"},
        {files, "PDF files to merge, in order"},
        {up, "Move the selected files up"},
        {down, "Move the selected files down"},
        {remove, "Remove the selected files"},
        {clear, "Remove all files"},
        {change, "Choose the save folder"},
        {reset_name, "Use the default filename"},
        {progress, "Progress"},
        {status, "Status"},
        {merge, "Merge files"},
    };
    for (const auto& [widget, name] : names)
        widget->setAccessibleName(QString::fromUtf8(name));
}

void Window::fit_height() {
    const bool compact = scroller_->height() < full_cards_height_;
    if (compact == compact_)
        return;
    compact_ = compact;
    banner_->set_compact(compact);
    for (QWidget* widget : hidden_when_compact_)
        widget->setVisible(!compact);
    files->setMinimumHeight(compact ? 92 : 146);
    file_card_layout_->setContentsMargins(compact ? QMargins(14, 8, 14, 8)
                                                  : QMargins(18, 14, 18, 14));
    output_card_layout_->setContentsMargins(compact ? QMargins(16, 8, 16, 10)
                                                    : QMargins(20, 16, 20, 18));
    output_card_layout_->setSpacing(compact ? 4 : 8);
    for (QLineEdit* field : {folder, custom, filename})
        field->setFixedHeight(compact ? 32 : 38);
    if (shown_before_)
        QTimer::singleShot(0, this, &Window::show_save_card);
}

void Window::show_save_card() {
    // Where the cards scroll, the save card is what must be seen before MERGE FILES; the
    // header goes out of view first.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    scroller_->ensureWidgetVisible(output_card_, 0, 0);
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fit_height();
}

void Window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_before_)
        return;
    shown_before_ = true;
    // Once the layout has settled on the shown size.
    QTimer::singleShot(0, this, &Window::show_save_card);
}

Window::~Window() {
    // The list's model announces its reset while the children are being destroyed; by then
    // the labels and buttons refresh would touch are gone.
    files->model()->disconnect(this);
    files->selectionModel()->disconnect(this);
    files->disconnect(this);
}

QWidget* Window::build_header_card() {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("brandCard"));
    auto* layout = new QHBoxLayout(card);
    layout->setContentsMargins(8, 0, 16, 0);
    banner_ = new BrandBanner;
    layout->addWidget(banner_);
    layout->addSpacing(12);

    auto* titles = new QVBoxLayout;
    titles->addStretch();
    auto* title = new QLabel(QStringLiteral("Tandrel"));
    title->setObjectName(QStringLiteral("title"));
    titles->addWidget(title);
    for (const QString& line :
         {QStringLiteral("Multiple PDFs. One tidy file."), QStringLiteral("Local & private")}) {
        auto* label = new QLabel(line);
        hidden_when_compact_.append(label);
        titles->addWidget(label);
    }
    titles->addStretch();
    layout->addLayout(titles);
    layout->addStretch();

    about = new QPushButton(QStringLiteral("About"));
    layout->addWidget(about, 0, Qt::AlignVCenter);
    connect(about, &QPushButton::clicked, this, &Window::show_about);
    return card;
}

QWidget* Window::build_file_card() {
    auto* card = new QFrame;
    auto* layout = content_card_layout(card, QMargins(18, 14, 18, 14));
    file_card_layout_ = layout;

    auto* bar = new QHBoxLayout;
    count_label = new QLabel(QStringLiteral("Your PDFs"));
    count_label->setObjectName(QStringLiteral("section"));
    bar->addWidget(count_label);
    bar->addStretch();
    arrange = new QPushButton(QStringLiteral("Sort"));
    bar->addWidget(arrange);
    add_folder = new QPushButton(QStringLiteral("Add folder"));
    bar->addWidget(add_folder);
    add = new QPushButton(QStringLiteral("+  Add PDFs"));
    bar->addWidget(add);
    layout->addLayout(bar);
    connect(add, &QPushButton::clicked, this, &Window::browse);
    connect(add_folder, &QPushButton::clicked, this, &Window::browse_folder);

    auto* hint = new QLabel(
        QStringLiteral("Files merge from top to bottom. Drag a row to change its position."));
    hidden_when_compact_.append(hint);
    layout->addWidget(hint);
    files = new FileList;
    layout->addWidget(files, 1);
    connect(files, &FileList::filesDropped, this, &Window::add_paths);

    auto* actions = new QHBoxLayout;
    up = new QPushButton(QStringLiteral("\u2191  Move up"));
    down = new QPushButton(QStringLiteral("\u2193  Move down"));
    remove = new QPushButton(QStringLiteral("Remove"));
    clear = new QPushButton(QStringLiteral("Clear all"));
    actions->addWidget(up);
    actions->addWidget(down);
    actions->addWidget(remove);
    actions->addStretch();
    actions->addWidget(clear);
    layout->addLayout(actions);
    connect(up, &QPushButton::clicked, this, [this] { move(-1); });
    connect(down, &QPushButton::clicked, this, [this] { move(+1); });
    connect(remove, &QPushButton::clicked, this, &Window::remove_current);
    connect(clear, &QPushButton::clicked, this, &Window::clear_rows);
    // The keyboard goes through the buttons, so it follows their rules.
    connect(files, &FileList::moveRequested, this, [this](int delta) {
        QPushButton* button = delta < 0 ? up : down;
        if (button->isEnabled())
            button->click();
    });
    connect(files, &FileList::removeRequested, this, [this] {
        if (remove->isEnabled())
            remove->click();
    });
    // A row dragged within the list: undoable like a move by the buttons.
    connect(files, &FileList::rowsAboutToBeDropped, this, [this] { before_drop_ = list_state(); });
    connect(files, &FileList::rowsDropped, this, [this] {
        if (before_drop_)
            remember(*std::exchange(before_drop_, std::nullopt));
    });
    files->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(files, &QWidget::customContextMenuRequested, this, &Window::show_list_menu);
    return card;
}

QWidget* Window::build_output_card() {
    auto* card = new QFrame;
    auto* layout = content_card_layout(card, QMargins(20, 16, 20, 18));
    layout->setSpacing(8);
    output_card_layout_ = layout;

    auto* section = new QLabel(QStringLiteral("Save your merged PDF"));
    section->setObjectName(QStringLiteral("section"));
    layout->addWidget(section);

    const QString default_folder = default_save_folder();
    auto* folder_row = new QHBoxLayout;
    folder_row->addWidget(row_label(QStringLiteral("Save folder")));
    folder = new QLineEdit(settings->value(QStringLiteral("folder"), default_folder).toString());
    folder->setReadOnly(true);
    folder->setAccessibleName(QStringLiteral("Default save folder"));
    folder_row->addWidget(folder);
    change = new QPushButton(QStringLiteral("Choose folder"));
    folder_row->addWidget(change);
    connect(change, &QPushButton::clicked, this, &Window::choose_folder);
    layout->addLayout(folder_row);

    auto* custom_row = new QHBoxLayout;
    custom_row->addWidget(row_label(QStringLiteral("Default name text")));
    custom = new QLineEdit(
        settings->value(QStringLiteral("custom"), QStringLiteral("Merged")).toString());
    custom->setMaxLength(100);
    custom->setPlaceholderText(QStringLiteral("e.g. Project documents"));
    custom->setAccessibleName(QStringLiteral("Custom filename text"));
    custom->setToolTip(QStringLiteral("Custom filename text, remembered for next time."));
    // Connected only now, so building the window never writes the store.
    connect(custom, &QLineEdit::textChanged, this, &Window::save_preferences);
    custom_row->addWidget(custom);
    layout->addLayout(custom_row);

    auto* filename_row = new QHBoxLayout;
    filename_row->addWidget(row_label(QStringLiteral("Filename")));
    filename = new QLineEdit;
    filename->setAccessibleName(QStringLiteral("Output filename"));
    filename->setToolTip(
        QStringLiteral("Edit the complete filename for this merge, or choose Use default."));
    filename->setMaxLength(180);
    connect(filename, &QLineEdit::textEdited, this, &Window::filename_changed);
    // Return after typing the name merges, as MERGE FILES would.
    connect(filename, &QLineEdit::returnPressed, this, [this] {
        if (merge->isEnabled())
            start_merge();
    });
    filename_row->addWidget(filename);
    reset_name = new QPushButton(QStringLiteral("Use default"));
    filename_row->addWidget(reset_name);
    connect(reset_name, &QPushButton::clicked, this, &Window::restore_name);
    layout->addLayout(filename_row);

    double_sided = new QCheckBox(QStringLiteral("Double-sided printing: start each file on a "
                                                "front page (adds a blank page where needed)"));
    double_sided->setChecked(settings->value(QStringLiteral("double_sided"), false).toBool());
    double_sided->setAccessibleName(QStringLiteral("Double-sided printing"));
    connect(double_sided, &QCheckBox::toggled, this, &Window::save_preferences);
    layout->addWidget(double_sided);

    for (QLineEdit* field : {folder, custom, filename})
        field->setFixedHeight(38);
    card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return card;
}

// ---- Adding and arranging files ----

void Window::browse() {
    const QStringList chosen = QFileDialog::getOpenFileNames(
        this, QStringLiteral("Add PDF files"), QString(), QStringLiteral("PDF files (*.pdf)"));
    add_paths(chosen);
}

QStringList Window::paths() const {
    QStringList list;
    for (int row = 0; row < files->count(); ++row)
        list.append(files->item(row)->data(Qt::UserRole).value<FileRecord>().path);
    return list;
}

QStringList pdfs_in_folders(const QStringList& paths) {
    QStringList expanded;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.isDir()) {
            expanded.append(path);
            continue;
        }
        // The PDFs directly in the folder, in natural name order; subfolders are left alone,
        // so a folder of archives does not bring in years of files unasked.
        QStringList names;
        for (const QFileInfo& entry :
             QDir(path).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
            const std::string extension = tandrel::path_extension(to_native(entry.fileName()));
            if (QString::fromStdString(extension).compare(QStringLiteral(".pdf"),
                                                          Qt::CaseInsensitive) == 0)
                names.append(entry.fileName());
        }
        std::sort(names.begin(), names.end(), natural_less);
        for (const QString& name : names)
            expanded.append(QDir(path).filePath(name));
    }
    return expanded;
}

void Window::add_paths(const QStringList& given) {
    if (worker)
        return;
    const QStringList candidates = pdfs_in_folders(given);
    QSet<QString> keys;
    for (const QString& path : paths())
        keys.insert(path_key(path));

    QStringList batch;
    for (const QString& path : candidates) {
        QString key;
        try {
            key = resolved_key(path);
        } catch (const std::exception&) {
            key = path; // unresolvable: let the check run report it
        }
        if (keys.contains(key))
            continue;
        keys.insert(key);
        batch.append(path);
    }
    if (batch.isEmpty())
        return;

    status->setText(QStringLiteral("Checking PDF files\u2026"));
    run_worker(new Worker(batch),
               [this](const QVariant& result) { files_loaded(result.value<CheckResult>()); });
}

void Window::run_worker(Worker* run, std::function<void(const QVariant&)> on_done) {
    worker = run;
    set_busy(true);
    connect(run, &Worker::done, this, std::move(on_done));
    connect(run, &Worker::failed, this, &Window::failed);
    connect(run, &Worker::progress, progress, &QProgressBar::setValue);
    connect(run, &QThread::finished, this, &Window::finished);
    run->start();
}

void Window::files_loaded(const CheckResult& result) {
    // One refresh for the whole batch: per row it would add up to a visible freeze for
    // thousands of files.
    const int first_new_row = files->count();
    if (!result.accepted.isEmpty()) {
        const ListState before = list_state();
        bulk_loading_ = true;
        for (const FileRecord& record : result.accepted)
            files->addItem(make_row(record, QString()));
        bulk_loading_ = false;
        remember(before);
    }
    refresh();
    if (files->count() > first_new_row) {
        // The keyboard acts on what was just added, shown marked and in view, never on a row
        // somewhere out of sight.
        files->scrollToItem(files->item(files->count() - 1));
        files->setCurrentRow(first_new_row, QItemSelectionModel::ClearAndSelect);
        files->scrollToItem(files->item(first_new_row));
        focus_list_when_idle_ = true;
    }
    status->setText(files->count() >= 2 ? QStringLiteral("Ready. Arrange your PDFs, then merge.")
                                        : START_TEXT);
    if (!result.errors.isEmpty()) {
        show_warning(this, QStringLiteral("Some files could not be added"),
                     result.errors.mid(0, 12).join(QStringLiteral("\n\n")));
    }
}

void Window::finished() {
    if (worker)
        worker->deleteLater();
    worker = nullptr;
    set_busy(false);
    if (focus_list_when_idle_) {
        // Where the new rows are, rather than the first enabled field of the window.
        focus_list_when_idle_ = false;
        files->setFocus(Qt::OtherFocusReason);
    }
    if (pending_success) {
        const auto [destination, count] = *pending_success;
        pending_success.reset();
        success_dialog = new SuccessDialog(destination, count, this);
        success_dialog->open();
    }
}

void Window::set_busy(bool busy) {
    for (QWidget* control : std::initializer_list<QWidget*>{
             add, add_folder, files, change, custom, clear, filename, reset_name, double_sided})
        control->setEnabled(!busy);
    progress->setVisible(busy);
    const bool merging = worker && !worker->destination.isEmpty();
    progress->setRange(0, merging ? 100 : 0);
    progress->setValue(0);
    merge->setText(busy ? QStringLiteral("WORKING\u2026") : QStringLiteral("MERGE FILES"));
    refresh();
}

void Window::refresh() {
    if (bulk_loading_)
        return;
    const int count = files->count();
    int pages = 0;
    for (int row = 0; row < count; ++row) {
        QListWidgetItem* item = files->item(row);
        const auto record = item->data(Qt::UserRole).value<FileRecord>();
        const int chosen = chosen_page_count(row);
        pages += chosen;
        // Position and size, as the painted row shows them, for screen readers.
        const QString choice = item->data(PAGE_CHOICE_ROLE).toString();
        item->setData(Qt::AccessibleTextRole,
                      QStringLiteral("%1 of %2: %3, %4")
                          .arg(row + 1)
                          .arg(count)
                          .arg(item->text(), choice.isEmpty()
                                                 ? QStringLiteral("%1 pages").arg(record.pages)
                                                 : page_choice_text(choice, record.pages)));
    }
    count_label->setText(count == 0
                             ? QStringLiteral("Your PDFs")
                             : QStringLiteral("Your PDFs  \u00B7  %1 files  \u00B7  %2 pages")
                                   .arg(count)
                                   .arg(pages));
    const bool busy = worker;
    // A focused button that is about to be disabled would hand the focus to the next
    // control, where the next Return would act unasked (Move up, then Move down back).
    QWidget* const focused = focusWidget();
    // The buttons act on the rows shown marked, never on a current row the user cannot see.
    const bool marked = !files->selectionModel()->selectedRows().isEmpty();
    merge->setEnabled(count >= 2 && !busy);
    up->setEnabled(!busy && can_move(-1));
    down->setEnabled(!busy && can_move(+1));
    remove->setEnabled(marked && !busy);
    clear->setEnabled(count > 0 && !busy);
    arrange->setEnabled(!busy);
    for (QAction* sort : list_actions_)
        sort->setEnabled(count > 1 && !busy);
    if (pages_action_)
        pages_action_->setEnabled(!busy && files->currentItem() &&
                                  files->currentItem()->isSelected());
    if (undo_action_) {
        undo_action_->setEnabled(!busy && !undo_states_.isEmpty());
        redo_action_->setEnabled(!busy && !redo_states_.isEmpty());
    }
    if (!busy && focused && !focused->isEnabled() &&
        (focused == up || focused == down || focused == remove || focused == clear))
        files->setFocus(Qt::OtherFocusReason);
}

QListWidgetItem* Window::make_row(const FileRecord& record, const QString& pages) const {
    auto* item = new QListWidgetItem(QFileInfo(record.path).fileName());
    item->setData(Qt::UserRole, QVariant::fromValue(record));
    item->setData(PAGE_CHOICE_ROLE, pages);
    item->setToolTip(plain_tooltip(record.path + QLatin1Char('\n') + QString::number(record.pages) +
                                   QStringLiteral(" pages \u00B7 ") + record.size_text));
    item->setFlags(item->flags() & ~Qt::ItemIsDropEnabled);
    return item;
}

QList<int> Window::selected_rows() const {
    QList<int> rows;
    for (const QModelIndex& index : files->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool Window::can_move(int delta) const {
    // Some selected row has an unselected neighbour on that side to change places with.
    const QList<int> rows = selected_rows();
    for (const int row : rows) {
        const int target = row + delta;
        if (target >= 0 && target < files->count() && !rows.contains(target))
            return true;
    }
    return false;
}

void Window::move(int delta) {
    if (delta == 0 || !can_move(delta))
        return;
    record_change([&] {
        QList<bool> marked(files->count(), false);
        for (const int row : selected_rows())
            marked[row] = true;
        // Each marked row changes places with an unmarked neighbour, nearest to the end they
        // move toward first, so a block moves as one. moveRow keeps the selection and the
        // current row on the rows that move.
        const int count = files->count();
        for (int step = 0; step < count; ++step) {
            const int row = delta < 0 ? step : count - 1 - step;
            const int target = row + delta;
            if (!marked[row] || target < 0 || target >= count || marked[target])
                continue;
            files->model()->moveRow(QModelIndex(), row, QModelIndex(),
                                    delta < 0 ? target : target + 1);
            std::swap(marked[row], marked[target]);
        }
    });
    if (files->currentItem())
        files->scrollToItem(files->currentItem());
}

void Window::remove_current() {
    const QList<int> rows = selected_rows();
    if (rows.isEmpty())
        return;
    record_change([&] {
        bulk_loading_ = true;
        for (auto row = rows.crbegin(); row != rows.crend(); ++row)
            delete files->takeItem(*row);
        bulk_loading_ = false;
        // The row that took the place of the first removed one is marked, and shown.
        if (files->count() > 0) {
            const int next = std::min(rows.first(), files->count() - 1);
            files->setCurrentRow(next, QItemSelectionModel::ClearAndSelect);
            files->scrollToItem(files->currentItem());
        }
        refresh();
    });
}

void Window::clear_rows() {
    // Undoable, so it asks nothing.
    record_change([&] { files->clear(); });
}

bool Window::ListState::same_rows(const ListState& other) const {
    if (records.size() != other.records.size() || page_choices != other.page_choices)
        return false;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (records[i].path != other.records[i].path)
            return false;
    }
    return true;
}

Window::ListState Window::list_state() const {
    ListState state;
    for (int row = 0; row < files->count(); ++row) {
        state.records.append(files->item(row)->data(Qt::UserRole).value<FileRecord>());
        state.page_choices.append(files->item(row)->data(PAGE_CHOICE_ROLE).toString());
    }
    state.selected = selected_rows();
    state.current = files->currentRow();
    return state;
}

void Window::restore(const ListState& state) {
    bulk_loading_ = true;
    files->clear();
    for (qsizetype row = 0; row < state.records.size(); ++row)
        files->addItem(make_row(state.records[row], state.page_choices.value(row)));
    if (state.current >= 0 && state.current < files->count())
        files->setCurrentRow(state.current, QItemSelectionModel::NoUpdate);
    QItemSelection selection;
    for (const int row : state.selected) {
        if (row < files->count())
            selection.select(files->model()->index(row, 0), files->model()->index(row, 0));
    }
    files->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    bulk_loading_ = false;
    if (files->currentItem())
        files->scrollToItem(files->currentItem());
    refresh();
}

void Window::remember(ListState before) {
    if (before.same_rows(list_state()))
        return;
    constexpr qsizetype KEPT = 100;
    undo_states_.append(std::move(before));
    if (undo_states_.size() > KEPT)
        undo_states_.removeFirst();
    redo_states_.clear();
    refresh();
}

void Window::record_change(const std::function<void()>& edit) {
    ListState before = list_state();
    edit();
    remember(std::move(before));
}

void Window::undo() {
    if (worker || undo_states_.isEmpty())
        return;
    redo_states_.append(list_state());
    restore(undo_states_.takeLast());
}

void Window::redo() {
    if (worker || redo_states_.isEmpty())
        return;
    undo_states_.append(list_state());
    restore(redo_states_.takeLast());
}

void Window::sort_rows(SortKey key, bool descending) {
    const ListState state = list_state();
    QList<int> order(state.records.size());
    std::iota(order.begin(), order.end(), 0);
    QStringList names;
    QList<QDateTime> modified;
    for (const FileRecord& record : state.records) {
        names.append(QFileInfo(record.path).fileName());
        if (key == SortKey::Modified)
            modified.append(QFileInfo(record.path).lastModified());
    }
    const auto by_name = [&](int a, int b) { return natural_less(names[a], names[b]); };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (descending)
            std::swap(a, b);
        if (key == SortKey::Modified && modified[a] != modified[b])
            return modified[a] < modified[b];
        return by_name(a, b);
    });
    ListState sorted;
    for (const int row : order) {
        sorted.records.append(state.records[row]);
        sorted.page_choices.append(state.page_choices[row]);
        if (state.selected.contains(row))
            sorted.selected.append(static_cast<int>(sorted.records.size() - 1));
        if (state.current == row)
            sorted.current = static_cast<int>(sorted.records.size() - 1);
    }
    record_change([&] { restore(sorted); });
}

void Window::reverse_rows() {
    const ListState state = list_state();
    ListState reversed;
    const auto last = static_cast<int>(state.records.size()) - 1;
    for (int row = last; row >= 0; --row) {
        reversed.records.append(state.records[row]);
        reversed.page_choices.append(state.page_choices[row]);
    }
    for (const int row : state.selected)
        reversed.selected.append(last - row);
    reversed.current = state.current < 0 ? -1 : last - state.current;
    record_change([&] { restore(reversed); });
}

int Window::chosen_page_count(int row) const {
    const QListWidgetItem* item = files->item(row);
    const int all = item->data(Qt::UserRole).value<FileRecord>().pages;
    const QString choice = item->data(PAGE_CHOICE_ROLE).toString();
    if (choice.isEmpty())
        return all;
    try {
        return static_cast<int>(
            tandrel::parse_page_choice(choice.toStdString(), static_cast<std::size_t>(all)).size());
    } catch (const std::exception&) {
        return all;
    }
}

void Window::choose_pages() {
    QListWidgetItem* item = files->currentItem();
    if (worker || !item || !item->isSelected())
        return;
    const int all = item->data(Qt::UserRole).value<FileRecord>().pages;
    QString text = item->data(PAGE_CHOICE_ROLE).toString();
    for (;;) {
        bool ok = false;
        text = QInputDialog::getText(
            this, QStringLiteral("Choose pages"),
            QStringLiteral("Pages of %1 to merge (it has %2), for example 1-3, 7, 10-z\n"
                           "(z is the last page; 5-1 runs backwards). Empty for every page.")
                .arg(item->text())
                .arg(all),
            QLineEdit::Normal, text, &ok);
        if (!ok)
            return;
        try {
            const auto chosen =
                tandrel::parse_page_choice(text.toStdString(), static_cast<std::size_t>(all));
            // Every page in order is no choice at all.
            const bool everything =
                std::is_sorted(chosen.begin(), chosen.end()) && chosen.size() == std::size_t(all);
            const QString kept = everything ? QString() : text.simplified();
            const int row = files->row(item);
            record_change([&] { files->item(row)->setData(PAGE_CHOICE_ROLE, kept); });
            refresh();
            return;
        } catch (const tandrel::RefusedInput& refusal) {
            show_warning(this, QStringLiteral("Check the pages"),
                         QString::fromUtf8(refusal.what()));
        }
    }
}

void Window::browse_folder() {
    const QString chosen = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Add a folder of PDFs"), QString(), QFileDialog::ShowDirsOnly);
    if (!chosen.isEmpty())
        add_paths({chosen});
}

void Window::build_actions() {
    const auto action = [this](const QString& text, auto handler) {
        auto* made = new QAction(text, this);
        connect(made, &QAction::triggered, this, handler);
        return made;
    };
    undo_action_ = action(QStringLiteral("Undo"), &Window::undo);
    undo_action_->setShortcuts({QKeySequence::Undo});
    redo_action_ = action(QStringLiteral("Redo"), &Window::redo);
    redo_action_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // The shortcuts work anywhere in the window; a text field with the keyboard takes its own
    // Ctrl+Z first.
    for (QAction* shortcut : {undo_action_, redo_action_}) {
        shortcut->setShortcutContext(Qt::WindowShortcut);
        addAction(shortcut);
    }

    pages_action_ = action(QStringLiteral("Choose pages\u2026"), &Window::choose_pages);
    pages_action_->setShortcut(QKeySequence(Qt::Key_F2));
    pages_action_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    files->addAction(pages_action_);

    arrange_menu_ = new QMenu(this);
    arrange_menu_->setAccessibleName(QStringLiteral("Sort and arrange"));
    const struct {
        const char* text;
        SortKey key;
        bool descending;
    } sorts[] = {
        {"Sort by name, A to Z", SortKey::Name, false},
        {"Sort by name, Z to A", SortKey::Name, true},
        {"Sort by date modified, oldest first", SortKey::Modified, false},
        {"Sort by date modified, newest first", SortKey::Modified, true},
    };
    for (const auto& sort : sorts) {
        QAction* made = arrange_menu_->addAction(QString::fromUtf8(sort.text));
        const SortKey key = sort.key;
        const bool descending = sort.descending;
        connect(made, &QAction::triggered, this,
                [this, key, descending] { sort_rows(key, descending); });
        list_actions_.append(made);
    }
    QAction* reverse = arrange_menu_->addAction(QStringLiteral("Reverse order"));
    connect(reverse, &QAction::triggered, this, &Window::reverse_rows);
    list_actions_.append(reverse);
    arrange_menu_->addSeparator();
    arrange_menu_->addAction(undo_action_);
    arrange_menu_->addAction(redo_action_);
    arrange->setMenu(arrange_menu_);
}

void Window::show_list_menu(const QPoint& pos) {
    if (worker)
        return;
    QMenu menu(this);
    menu.addAction(pages_action_);
    menu.addSeparator();
    for (QAction* sort : list_actions_)
        menu.addAction(sort);
    menu.addSeparator();
    QAction* remove_rows = menu.addAction(QStringLiteral("Remove"));
    remove_rows->setShortcut(QKeySequence::Delete);
    remove_rows->setEnabled(remove->isEnabled());
    connect(remove_rows, &QAction::triggered, this, &Window::remove_current);
    menu.addSeparator();
    menu.addAction(undo_action_);
    menu.addAction(redo_action_);
    menu.exec(files->viewport()->mapToGlobal(pos));
}

void Window::failed(const QString& message) {
    status->setText(
        QStringLiteral("Could not complete the operation. Your original PDFs are unchanged."));
    show_warning(this, QStringLiteral("Tandrel"), message);
}

void Window::dragEnterEvent(QDragEnterEvent* event) {
    if (!worker && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void Window::dropEvent(QDropEvent* event) {
    if (worker)
        return;
    add_paths(local_paths(event->mimeData()));
    event->acceptProposedAction();
}

void Window::closeEvent(QCloseEvent* event) {
    if (worker) {
        show_information(this, QStringLiteral("Please wait"),
                         QStringLiteral("Please wait for the current operation to finish before "
                                        "closing."));
        event->ignore();
        return;
    }
    event->accept();
}

// ---- Output name and preferences ----

void Window::update_preview() {
    if (filename_edited)
        return;
    // Set only when it changes: a tick must not take away the selection or the cursor of
    // someone about to type over the name.
    const QString suggestion =
        QString::fromStdString(tandrel::suggested_name(custom->text().toStdString()));
    if (filename->text() != suggestion)
        filename->setText(suggestion);
}

void Window::filename_changed(const QString&) {
    filename_edited = true;
}

void Window::restore_name() {
    filename_edited = false;
    update_preview();
}

void Window::save_preferences() {
    settings->setValue(QStringLiteral("folder"), folder->text());
    settings->setValue(QStringLiteral("custom"), custom->text());
    settings->setValue(QStringLiteral("double_sided"), double_sided->isChecked());
    settings->sync();
    update_preview();
}

void Window::choose_folder() {
    const QString chosen = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Default save folder"), folder->text(), QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return;
    folder->setText(chosen);
    save_preferences();
}

// ---- Merging ----

void Window::start_merge() {
    const QString folder_text = folder->text();
    const QString folder_path = folder_text.isEmpty() ? QDir::currentPath() : folder_text;
    if (!QFileInfo(folder_path).isDir()) {
        show_warning(this, QStringLiteral("Choose a save folder"),
                     QStringLiteral("Your saved folder is unavailable. Please choose an existing "
                                    "folder."));
        return;
    }
    update_preview();

    QString name;
    try {
        name = QString::fromStdString(tandrel::output_name(filename->text().toStdString()));
    } catch (const tandrel::RefusedInput& refusal) {
        show_warning(this, QStringLiteral("Check the filename"), QString::fromUtf8(refusal.what()));
        filename->setFocus();
        return;
    }

    const QString destination = free_destination(folder_text, name);
    // A name the user typed and got stays theirs: if it is taken meanwhile the merge fails.
    // A suggestion or a numbered alternative was only picked as free and may move on.
    const bool picked = !filename_edited || destination != join_path(folder_text, name);
    save_preferences();
    status->setText(QStringLiteral("Merging your PDFs\u2026"));
    MergeChoices choices;
    for (int row = 0; row < files->count(); ++row)
        choices.page_choices.append(files->item(row)->data(PAGE_CHOICE_ROLE).toString());
    choices.double_sided = double_sided->isChecked();
    run_worker(new Worker(paths(), QDir::toNativeSeparators(destination), picked,
                          QDir::toNativeSeparators(join_path(folder_text, name)), choices),
               [this](const QVariant& result) { merged(result.toString()); });
}

void Window::merged(const QString& destination) {
    status->setText(QStringLiteral("Merged PDF saved successfully."));
    status->setToolTip(plain_tooltip(destination));
    pending_success = std::make_pair(destination, files->count());
}

void Window::show_about() {
    about_dialog = build_about_dialog(this);
    about_dialog->open();
}

const Worker* Window::current_run() const {
    return worker;
}
