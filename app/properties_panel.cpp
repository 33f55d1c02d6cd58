/*
 * Edits the title, author, subject and keywords of the merged file in a section that folds open
 * and shut. The four fields sit in one list, and their position there is what ties them to the
 * members of DocumentProperties, both when they are read and when they are filled. The disclosure
 * button's checked state is the record of whether the section is open; set_open brings the arrow
 * and the body in line with it.
 */
#include "app/properties_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A field left blank or holding only spaces gives no value rather than an empty one.
std::optional<std::string> entry(const QLineEdit* field) {
    const QString text = field->text().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text.toStdString();
}

} // namespace

PropertiesPanel::PropertiesPanel(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    disclosure_ = new QToolButton;
    disclosure_->setObjectName(QStringLiteral("disclosure"));
    disclosure_->setText(tr("Document properties"));
    disclosure_->setAccessibleName(tr("Document properties"));
    disclosure_->setAccessibleDescription(
        tr("Title, author, subject and keywords of the merged file"));
    disclosure_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    disclosure_->setArrowType(Qt::RightArrow);
    disclosure_->setCheckable(true);
    disclosure_->setAutoRaise(true);
    layout->addWidget(disclosure_, 0, Qt::AlignLeft);

    body_ = new QWidget;
    auto* rows = new QVBoxLayout(body_);
    rows->setContentsMargins(0, 0, 0, 0);
    row_layouts_.append(rows);
    // QT_TR_NOOP only marks the texts for translation; tr() in the loop looks them up. The order
    // must match properties() and show_properties().
    const struct {
        const char* label;
        const char* placeholder;
    } entries[] = {
        {QT_TR_NOOP("Title"), QT_TR_NOOP("The merged file's name")},
        {QT_TR_NOOP("Author"), nullptr},
        {QT_TR_NOOP("Subject"), nullptr},
        {QT_TR_NOOP("Keywords"), nullptr},
    };
    for (const auto& made : entries) {
        auto* row = new QHBoxLayout;
        row_layouts_.append(row);
        auto* label = new QLabel(tr(made.label));
        labels_.append(label);
        row->addWidget(label);
        auto* field = new QLineEdit;
        field->setAccessibleName(tr(made.label));
        // Also cuts longer text set by show_properties, not just typing.
        field->setMaxLength(static_cast<int>(tandrel::MAX_PROPERTY_LENGTH));
        if (made.placeholder)
            field->setPlaceholderText(tr(made.placeholder));
        label->setBuddy(field);
        fields_.append(field);
        row->addWidget(field);
        rows->addLayout(row);
    }
    take_ = new QPushButton(tr("Take from the first file"));
    take_->setToolTip(tr("Fill in the title, author, subject and keywords of the first PDF in "
                         "the list"));
    connect(take_, &QPushButton::clicked, this, &PropertiesPanel::take_from_first_file);
    rows->addWidget(take_, 0, Qt::AlignRight);
    body_->hide();
    layout->addWidget(body_);

    connect(disclosure_, &QToolButton::toggled, this, &PropertiesPanel::set_open);
}

tandrel::DocumentProperties PropertiesPanel::properties() const {
    // Filled by position, so the struct's members have to stay in this order.
    return {entry(fields_[0]), entry(fields_[1]), entry(fields_[2]), entry(fields_[3])};
}

void PropertiesPanel::show_properties(const tandrel::DocumentProperties& properties) {
    const std::optional<std::string>* entries[] = {&properties.title, &properties.author,
                                                   &properties.subject, &properties.keywords};
    // A missing value clears its field, so nothing from an earlier fill stays behind.
    for (int i = 0; i < fields_.size(); ++i)
        fields_[i]->setText(*entries[i] ? QString::fromStdString(**entries[i]) : QString());
}

bool PropertiesPanel::is_open() const {
    return disclosure_->isChecked();
}

void PropertiesPanel::set_open(bool open) {
    // When called from code, this emits toggled and so enters set_open a second time. That inner
    // call shows or hides the body and emits opened(); the outer one then finds nothing left to
    // do, so opened() comes once per opening.
    disclosure_->setChecked(open);
    disclosure_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    // isVisibleTo asks whether the body would show if the panel did, so the test also holds before
    // the window is on screen.
    if (body_->isVisibleTo(this) == open)
        return;
    body_->setVisible(open);
    if (open)
        Q_EMIT opened();
}

void PropertiesPanel::set_spacing(int spacing) {
    // Covers the column of rows and each row's own gap between label and field, but not the outer
    // layout.
    for (QLayout* layout : row_layouts_)
        layout->setSpacing(spacing);
}

void PropertiesPanel::set_take_enabled(bool enabled) {
    take_->setEnabled(enabled);
}
