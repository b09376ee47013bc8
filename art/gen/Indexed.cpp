#include "Indexed.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace artgen {

namespace {

bool CutByOutline(QRgb c)
{
    return qBlue(c) == 255 && qGreen(c) == 255 && qRed(c) >= 155;
}

int Distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;  // green counts most to the eye
}

}  // namespace

QImage ToPalette(const QImage& picture, const std::vector<QRgb>& fixed, int exclusive)
{
    const QImage src = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> table;
    for (QRgb c : fixed)
        table.push_back(c | 0xff000000u);

    // Popularity over 5-bit buckets; each bucket contributes its mean colour.
    struct Bucket {
        long long r = 0, g = 0, b = 0, n = 0;
    };
    std::vector<Bucket> buckets(32768);
    for (int y = 0; y < src.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = row[x] | 0xff000000u;
            if (std::find(table.begin(), table.begin() + exclusive, c) != table.begin() + exclusive)
                continue;
            Bucket& k = buckets[(qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | qBlue(c) >> 3];
            k.r += qRed(c);
            k.g += qGreen(c);
            k.b += qBlue(c);
            ++k.n;
        }
    }
    std::vector<int> order;
    for (int i = 0; i < int(buckets.size()); ++i)
        if (buckets[i].n > 0)
            order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return buckets[a].n > buckets[b].n; });
    for (int i : order) {
        if (table.size() >= 256)
            break;
        const Bucket& k = buckets[i];
        QRgb c = qRgb(int(k.r / k.n), int(k.g / k.n), int(k.b / k.n));
        if (CutByOutline(c))
            c = qRgb(qRed(c), qGreen(c), 254);
        if (std::find(table.begin(), table.end(), c) == table.end())
            table.push_back(c);
    }
    while (table.size() < 256)
        table.push_back(table.back());  // unused entries repeat the last colour

    QImage out(src.size(), QImage::Format_Indexed8);
    out.setColorTable(QList<QRgb>(table.begin(), table.end()));
    std::unordered_map<QRgb, uchar> chosen;
    for (int y = 0; y < src.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uchar* o = out.scanLine(y);
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = row[x] | 0xff000000u;
            auto it = chosen.find(c);
            if (it == chosen.end()) {
                int best = -1;
                for (int i = 0; i < exclusive; ++i)
                    if (table[i] == c)
                        best = i;
                if (best < 0) {
                    int bestDist = 1 << 30;
                    for (int i = exclusive; i < 256; ++i) {
                        const int d = Distance(table[i], c);
                        if (d < bestDist) {
                            bestDist = d;
                            best = i;
                        }
                    }
                }
                it = chosen.emplace(c, uchar(best)).first;
            }
            o[x] = it->second;
        }
    }
    return out;
}

}  // namespace artgen
