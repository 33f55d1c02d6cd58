/*
 * Orders two texts in three steps, each consulted only when the one before finds them equal. First
 * both are folded to bare letters and cut into runs of digits and non-digits, which are compared
 * pair by pair; then a collator looks at the full texts, and last the plain string order decides.
 */
#include "app/natural_order.h"

#include <QCollator>

#include <utility>

namespace {

// Letters folded to their base: case and accents set aside.
QString base_letters(const QString& text) {
    // Decomposing splits "é" into "e" and a combining accent, which the loop then drops: "Été"
    // ends as "ete".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    }
    return folded.toCaseFolded();
}

// The text cut into runs of digits and runs of everything else.
QList<QStringView> runs(const QString& text) {
    QList<QStringView> parts;
    qsizetype start = 0;
    for (qsizetype i = 1; i <= text.size(); ++i) {
        if (i == text.size() || text[i].isDigit() != text[i - 1].isDigit()) {
            parts.append(QStringView(text).mid(start, i - start));
            start = i;
        }
    }
    return parts;
}

// Compares digit strings without converting them, so no length overflows. Leading zeros go, save a
// last digit: "007" becomes "7", "000" becomes "0". Then the longer number is the larger, "10"
// over "9".
int compare_numbers(QStringView a, QStringView b) {
    while (a.size() > 1 && a.front() == u'0')
        a = a.mid(1);
    while (b.size() > 1 && b.front() == u'0')
        b = b.mid(1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

int compare_runs(const QString& a, const QString& b) {
    const QList<QStringView> left = runs(a);
    const QList<QStringView> right = runs(b);
    for (qsizetype i = 0; i < left.size() && i < right.size(); ++i) {
        const bool numbers = left[i].front().isDigit() && right[i].front().isDigit();
        const int order = numbers ? compare_numbers(left[i], right[i]) : left[i].compare(right[i]);
        if (order != 0)
            return order;
    }
    // All shared runs are equal, so the text with fewer runs comes first.
    return left.size() == right.size() ? 0 : (left.size() < right.size() ? -1 : 1);
}

} // namespace

bool natural_less(const QString& a, const QString& b) {
    if (const int order = compare_runs(base_letters(a), base_letters(b)); order != 0)
        return order < 0;
    static const QCollator collator = [] {
        QCollator made;
        made.setNumericMode(false);
        return made;
    }();
    if (const int order = collator.compare(a, b); order != 0)
        return order < 0;
    // Different texts never tie.
    return a < b;
}
