// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace art {

namespace {

// URW Bookman goes by names such as "URW Bookman" or "URW Bookman [urw]", so look for it by
// its stem and prefer the family of that exact name when there is one.
QString installedBookman() {
    QString found;
    for (const QString& family : QFontDatabase::families()) {
        if (!family.contains(QLatin1String("Bookman"), Qt::CaseInsensitive))
            continue;
        if (family.compare(QLatin1String("URW Bookman"), Qt::CaseInsensitive) == 0)
            return family;
        if (found.isEmpty() || family.startsWith(QLatin1String("URW"), Qt::CaseInsensitive))
            found = family;
    }
    return found.isEmpty() ? QStringLiteral("Liberation Serif") : found;
}

}  // namespace

void installWindowFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

void installDialogFontSubstitution() {
    QFont::insertSubstitution(QStringLiteral("Bookman Old Style"), installedBookman());
}

void installFontSubstitutions() {
    installWindowFontSubstitutions();
    installDialogFontSubstitution();
}

}  // namespace art
