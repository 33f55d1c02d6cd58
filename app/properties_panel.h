#pragma once

#include "core/pdf/document_info.h"

#include <QList>
#include <QWidget>

class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QToolButton;

// The merged file's title, author, subject and keywords, behind a disclosure that is closed
// until the user opens it: most merges keep the default, the title being the file's name.
// The texts are for the next merges of this session only; nothing is stored.
class PropertiesPanel : public QWidget {
    Q_OBJECT

public:
    explicit PropertiesPanel(QWidget* parent = nullptr);

    // The entries the user filled in; blank fields are left unset.
    tandrel::DocumentProperties properties() const;
    // Fills all four fields, empty where `properties` has no entry.
    void show_properties(const tandrel::DocumentProperties& properties);

    bool is_open() const;
    void set_open(bool open);
    void set_take_enabled(bool enabled);
    // The gaps between the rows and between label and field, the card's own, so the fields
    // line up with the card's other fields.
    void set_spacing(int spacing);

    // The labels of the field rows, to line up with the other labels of the card.
    QList<QLabel*> labels() const { return labels_; }
    QToolButton* disclosure() const { return disclosure_; }
    QPushButton* take_button() const { return take_; }
    QLineEdit* field(int index) const { return fields_.value(index); }

Q_SIGNALS:
    void take_from_first_file();
    void opened();

private:
    QToolButton* disclosure_ = nullptr;
    QWidget* body_ = nullptr;
    QPushButton* take_ = nullptr;
    QList<QLineEdit*> fields_; // title, author, subject, keywords
    QList<QLabel*> labels_;
    QList<QLayout*> row_layouts_; // the rows' vertical layout first, then each row
};
