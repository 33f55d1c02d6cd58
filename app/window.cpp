#include "app/window.h"

#include "app/app_icon.h"
#include "app/brand.h"
#include "app/brand_banner.h"
#include "app/file_list.h"
#include "app/message_box.h"
#include "app/native_path.h"
#include "app/return_key.h"
#include "app/save_folder.h"
#include "app/screen_fit.h"
#include "app/success_dialog.h"
#include "app/worker.h"
#include "core/names/names.h"
#include "core/names/path_rules.h"
#include "core/refused.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QSettings>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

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
    column->addWidget(steps);
    column->addWidget(build_file_card(), 1);
    column->addWidget(build_output_card());
    auto* scroller = new QScrollArea;
    scroller->setObjectName(QStringLiteral("cardScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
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
    press_buttons_on_return(this);
    fit_to_screen(this, QSize(720, 680), QSize(900, 760));

    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &Window::update_preview);
    timer->start(30000);

    update_preview();
    refresh();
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
    layout->addWidget(new BrandBanner);
    layout->addSpacing(12);

    auto* titles = new QVBoxLayout;
    titles->addStretch();
    auto* title = new QLabel(QStringLiteral("Tandrel"));
    title->setObjectName(QStringLiteral("title"));
    titles->addWidget(title);
    titles->addWidget(new QLabel(QStringLiteral("Multiple PDFs. One tidy file.")));
    titles->addWidget(new QLabel(QStringLiteral("Local & private")));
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

    auto* bar = new QHBoxLayout;
    count_label = new QLabel(QStringLiteral("Your PDFs"));
    count_label->setObjectName(QStringLiteral("section"));
    bar->addWidget(count_label);
    bar->addStretch();
    add = new QPushButton(QStringLiteral("+  Add PDFs"));
    bar->addWidget(add);
    layout->addLayout(bar);
    connect(add, &QPushButton::clicked, this, &Window::browse);

    layout->addWidget(new QLabel(
        QStringLiteral("Files merge from top to bottom. Drag a row to change its position.")));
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
    connect(clear, &QPushButton::clicked, files, &QListWidget::clear);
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
    return card;
}

QWidget* Window::build_output_card() {
    auto* card = new QFrame;
    auto* layout = content_card_layout(card, QMargins(20, 16, 20, 18));
    layout->setSpacing(8);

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
    filename_row->addWidget(filename);
    reset_name = new QPushButton(QStringLiteral("Use default"));
    filename_row->addWidget(reset_name);
    connect(reset_name, &QPushButton::clicked, this, &Window::restore_name);
    layout->addLayout(filename_row);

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

void Window::add_paths(const QStringList& candidates) {
    if (worker)
        return;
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
    bulk_loading_ = true;
    const int first_new_row = files->count();
    for (const FileRecord& record : result.accepted) {
        auto* item = new QListWidgetItem(QFileInfo(record.path).fileName());
        item->setData(Qt::UserRole, QVariant::fromValue(record));
        item->setToolTip(plain_tooltip(record.path + QLatin1Char('\n') +
                                       QString::number(record.pages) +
                                       QStringLiteral(" pages \u00B7 ") + record.size_text));
        item->setFlags(item->flags() & ~Qt::ItemIsDropEnabled);
        files->addItem(item);
    }
    bulk_loading_ = false;
    refresh();
    if (files->count() > first_new_row) {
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
    for (QWidget* control :
         std::initializer_list<QWidget*>{add, files, change, custom, clear, filename, reset_name})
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
    for (int row = 0; row < count; ++row)
        pages += files->item(row)->data(Qt::UserRole).value<FileRecord>().pages;
    count_label->setText(count == 0
                             ? QStringLiteral("Your PDFs")
                             : QStringLiteral("Your PDFs  \u00B7  %1 files  \u00B7  %2 pages")
                                   .arg(count)
                                   .arg(pages));
    const bool busy = worker;
    // Only a current row that is shown as selected counts: the buttons must never act on a
    // row the user cannot see marked.
    const QListWidgetItem* current = files->currentItem();
    const int row = current && current->isSelected() ? files->currentRow() : -1;
    merge->setEnabled(count >= 2 && !busy);
    up->setEnabled(row > 0 && !busy);
    down->setEnabled(row >= 0 && row < count - 1 && !busy);
    remove->setEnabled(row >= 0 && !busy);
    clear->setEnabled(count > 0 && !busy);
}

void Window::move(int delta) {
    const int row = files->currentRow();
    const int target = row + delta;
    if (row < 0 || target < 0 || target >= files->count())
        return;
    QListWidgetItem* item = files->takeItem(row);
    files->insertItem(target, item);
    files->setCurrentRow(target);
}

void Window::remove_current() {
    const int row = files->currentRow();
    if (row >= 0)
        delete files->takeItem(row);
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
    filename->setText(
        QString::fromStdString(tandrel::suggested_name(custom->text().toStdString())));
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
    run_worker(new Worker(paths(), QDir::toNativeSeparators(destination), picked,
                          QDir::toNativeSeparators(join_path(folder_text, name))),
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
