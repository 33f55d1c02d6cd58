#pragma once

#include <QString>

// Whether `a` comes before `b` in the order people expect of file names: runs of digits by
// their value ("file2" before "file10"), letters without regard to case or accents ("Été"
// among the e's), then the user's locale and finally the exact text to break ties.
bool natural_less(const QString& a, const QString& b);
