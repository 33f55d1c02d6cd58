#include "app/window.h"

#include "app/app_icon.h"
#include "app/brand.h"
#include "app/brand_banner.h"
#include "app/file_list.h"
#include "app/properties_panel.h"
#include "app/return_key.h"
#include "app/save_folder.h"
#include "app/screen_fit.h"
#include "app/success_dialog.h"
#include "app/thumbnails/page_renderer.h"
#include "app/translations.h"
#include "app/worker.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The white card look of the file and output cards, with the card's vertical layout.
QVBoxLayout* content_card_layout(QFrame* card, const QMargins& margins) {
    card->setObjectName(QStringLiteral("card"));
    auto* layout = new QVBoxLayout(card);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->setContentsMargins(margins);
    return layout;
}

// The labels of the output card's rows, one column as wide as the longest of them in the
// language shown (German's are longer than English's), so the fields line up.
QLabel* row_label(const QString& text, QList<QLabel*>& column) {
    auto* label = new QLabel(text);
    column.append(label);
    return label;
}

void fit_label_column(const QList<QLabel*>& column) {
    int width = 110;
    for (QLabel* label : column) {
        label->ensurePolished(); // the style sheet's font decides the width
        width = std::max(width, label->sizeHint().width());
    }
    for (QLabel* label : column)
        label->setFixedWidth(width);
}

} // namespace

QString Window::start_text() {
    return tr("Add at least 2 PDFs to get started.");
}

Window::Window(QSettings* store) : QWidget(nullptr), settings(store) {
    install_english_plural_forms();
    if (!settings) {
        own_settings_ =
            std::make_unique<QSettings>(QStringLiteral("Tandrel"), QStringLiteral("Tandrel"));
        settings = own_settings_.get();
    }

    setWindowTitle(QStringLiteral("Tandrel"));
    setWindowIcon(app_icon());
    setAcceptDrops(true);

    auto* root = new QVBoxLayout(this);
    root_layout_ = root;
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
    auto* steps = new QLabel(
        tr("1  Add your PDFs     \u2192     2  Drag to reorder     \u2192     3  Merge and save"));
    steps->setObjectName(QStringLiteral("steps"));
    hidden_when_compact_.append(steps);
    column->addWidget(steps);
    file_card_ = build_file_card();
    column->addWidget(file_card_, 1);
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
    status = new QLabel(start_text());
    status->setFixedHeight(36);
    status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    bottom->addWidget(status, 1);
    merge = new QPushButton(tr("MERGE FILES"));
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
    show_thumbnails(PageRenderer::default_helper());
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
    // The first thing to do in an empty window; the keyboard would otherwise start on About.
    add->setFocus(Qt::OtherFocusReason);
    full_cards_height_ = cards->minimumSizeHint().height();
    fit_height();
}

void Window::name_controls() {
    // What a screen reader says for each control. A name holds the words the control shows,
    // so that voice control ("click Move up") finds it; what the words leave unsaid goes to
    // the description.
    const struct {
        QWidget* widget;
        const char* name;
        const char* description;
    } names[] = {
        {about, QT_TR_NOOP("About Tandrel"), nullptr},
        {add, QT_TR_NOOP("Add PDFs"), QT_TR_NOOP("Add PDF files to the list")},
        {add_folder, QT_TR_NOOP("Add folder"), QT_TR_NOOP("Add the PDFs of a folder")},
        {arrange, QT_TR_NOOP("Sort the list"), nullptr},
        {files, QT_TR_NOOP("PDF files to merge, in order"), nullptr},
        {up, QT_TR_NOOP("Move up"), QT_TR_NOOP("Move the selected files up")},
        {down, QT_TR_NOOP("Move down"), QT_TR_NOOP("Move the selected files down")},
        {remove, QT_TR_NOOP("Remove the selected files"), nullptr},
        {clear, QT_TR_NOOP("Clear all"), QT_TR_NOOP("Remove all files from the list")},
        {change, QT_TR_NOOP("Choose folder"), QT_TR_NOOP("Choose the save folder")},
        {reset_name, QT_TR_NOOP("Use default filename"), nullptr},
        {progress, QT_TR_NOOP("Progress"), nullptr},
        {merge, QT_TR_NOOP("Merge files"), nullptr},
    };
    for (const auto& [widget, name, description] : names) {
        widget->setAccessibleName(tr(name));
        if (description)
            widget->setAccessibleDescription(tr(description));
    }
    // The status line has no name of its own: its name is its text, so a screen reader says
    // what it says, and the label tells screen readers each new text as a name change.
    status->setAccessibleDescription(tr("Status"));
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
    for (const QString& line : {tr("Multiple PDFs. One tidy file."), tr("Local & private")}) {
        auto* label = new QLabel(line);
        hidden_when_compact_.append(label);
        titles->addWidget(label);
    }
    titles->addStretch();
    layout->addLayout(titles);
    layout->addStretch();

    about = new QPushButton(tr("About"));
    layout->addWidget(about, 0, Qt::AlignVCenter);
    connect(about, &QPushButton::clicked, this, &Window::show_about);
    return card;
}

QWidget* Window::build_file_card() {
    auto* card = new QFrame;
    auto* layout = content_card_layout(card, QMargins(18, 14, 18, 14));
    file_card_layout_ = layout;

    auto* bar = new QHBoxLayout;
    count_label = new QLabel(tr("Your PDFs"));
    count_label->setObjectName(QStringLiteral("section"));
    bar->addWidget(count_label);
    bar->addStretch();
    arrange = new QPushButton(tr("Sort"));
    bar->addWidget(arrange);
    add_folder = new QPushButton(tr("Add folder"));
    bar->addWidget(add_folder);
    add = new QPushButton(tr("+  Add PDFs"));
    bar->addWidget(add);
    layout->addLayout(bar);
    connect(add, &QPushButton::clicked, this, &Window::browse);
    connect(add_folder, &QPushButton::clicked, this, &Window::browse_folder);

    auto* hint =
        new QLabel(tr("Files merge from top to bottom. Drag a row to change its position."));
    hidden_when_compact_.append(hint);
    layout->addWidget(hint);
    files = new FileList;
    layout->addWidget(files, 1);
    connect(files, &FileList::filesDropped, this, &Window::add_paths);

    auto* actions = new QHBoxLayout;
    up = new QPushButton(tr("\u2191  Move up"));
    down = new QPushButton(tr("\u2193  Move down"));
    remove = new QPushButton(tr("Remove"));
    clear = new QPushButton(tr("Clear all"));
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
        if (before_drop_) {
            ListState before = *std::exchange(before_drop_, std::nullopt);
            const auto dragged = static_cast<int>(std::max<qsizetype>(1, before.selected.size()));
            remember(tr("Move %n file(s)", nullptr, dragged), std::move(before));
        }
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

    auto* section = new QLabel(tr("Save your merged PDF"));
    section->setObjectName(QStringLiteral("section"));
    // Its rows say what they are; on a short screen the list's rows need the room more.
    hidden_when_compact_.append(section);
    layout->addWidget(section);

    QList<QLabel*> labels;
    const QString default_folder = default_save_folder();
    auto* folder_row = new QHBoxLayout;
    folder_row->addWidget(row_label(tr("Save folder"), labels));
    folder = new QLineEdit(settings->value(QStringLiteral("folder"), default_folder).toString());
    folder->setReadOnly(true);
    folder->setAccessibleName(tr("Default save folder"));
    folder_row->addWidget(folder);
    change = new QPushButton(tr("Choose folder"));
    folder_row->addWidget(change);
    connect(change, &QPushButton::clicked, this, &Window::choose_folder);
    layout->addLayout(folder_row);

    auto* custom_row = new QHBoxLayout;
    custom_row->addWidget(row_label(tr("Default name text"), labels));
    custom = new QLineEdit(
        settings->value(QStringLiteral("custom"), QStringLiteral("Merged")).toString());
    custom->setMaxLength(100);
    custom->setPlaceholderText(tr("e.g. Project documents"));
    custom->setAccessibleName(tr("Custom filename text"));
    custom->setToolTip(tr("Custom filename text, remembered for next time."));
    // Connected only now, so building the window never writes the store.
    connect(custom, &QLineEdit::textChanged, this, &Window::save_preferences);
    custom_row->addWidget(custom);
    layout->addLayout(custom_row);

    auto* filename_row = new QHBoxLayout;
    filename_row->addWidget(row_label(tr("Filename"), labels));
    filename = new QLineEdit;
    filename->setAccessibleName(tr("Output filename"));
    filename->setToolTip(tr("Edit the complete filename for this merge, or choose Use default."));
    filename->setMaxLength(180);
    connect(filename, &QLineEdit::textEdited, this, &Window::filename_changed);
    // Return after typing the name merges, as MERGE FILES would.
    connect(filename, &QLineEdit::returnPressed, this, [this] {
        if (merge->isEnabled())
            start_merge();
    });
    filename_row->addWidget(filename);
    reset_name = new QPushButton(tr("Use default"));
    filename_row->addWidget(reset_name);
    connect(reset_name, &QPushButton::clicked, this, &Window::restore_name);
    layout->addLayout(filename_row);

    double_sided = new QCheckBox(tr("Double-sided printing: start each file on a "
                                    "front page (adds a blank page where needed)"));
    double_sided->setChecked(settings->value(QStringLiteral("double_sided"), false).toBool());
    double_sided->setAccessibleName(tr("Double-sided printing"));
    connect(double_sided, &QCheckBox::toggled, this, &Window::save_preferences);
    connect(double_sided, &QCheckBox::toggled, this, &Window::refresh);
    properties_ = new PropertiesPanel;
    // The disclosure shares the double-sided choice's row where the card is wide enough for
    // both, so the window is no taller for it (fit_choices_row).
    choices_row_ = new QBoxLayout(QBoxLayout::LeftToRight);
    choices_row_->addWidget(double_sided);
    choices_row_->addStretch();
    choices_row_->addWidget(properties_->disclosure(), 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addLayout(choices_row_);
    properties_->set_spacing(layout->spacing());
    labels.append(properties_->labels());
    connect(properties_, &PropertiesPanel::take_from_first_file, this,
            &Window::take_properties_from_first_file);
    // Opened at the foot of a card that may scroll: its fields are brought into view.
    connect(properties_, &PropertiesPanel::opened, this, [this] {
        QTimer::singleShot(0, this, [this] {
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            scroller_->ensureWidgetVisible(properties_, 0, 0);
        });
    });
    layout->addWidget(properties_);
    fit_label_column(labels);

    for (QLineEdit* field : {folder, custom, filename})
        field->setFixedHeight(38);
    card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return card;
}

void Window::show_about() {
    about_dialog = build_about_dialog(this);
    about_dialog->open();
}

const Worker* Window::current_run() const {
    return worker;
}
