#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

// Closes modal boxes as they appear and records what they said. Qt's static message boxes
// and file dialogs run their own event loop, so a test cannot answer them inline.
class ModalDriver : public QObject {
    Q_OBJECT

public:
    struct Seen {
        QString class_name;
        QString title;
        QString text;
        bool plain_text = false;
    };

    ModalDriver();

    // Called with each modal widget before it is closed (to click a button, say). Returns
    // true when it has dealt with the widget itself.
    std::function<bool(QWidget*)> handler;

    QList<Seen> seen;

private:
    void poll();
    QTimer timer_;
};
