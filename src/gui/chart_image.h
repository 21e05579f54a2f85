#pragma once
#include <QString>

class QChartView;

namespace orvex {

// Writes what the chart view shows now: a PNG of its pixels, or an SVG drawing when the name
// ends in ".svg". Throws TOrvexError naming the file when it cannot be written.
void SaveChartImage(QChartView& view, const QString& path);

// Gives the chart view the context menu "Kép mentése…" (PNG or SVG, by a file dialog) and
// "Kép másolása" (a picture on the clipboard, for pasting into a report).
void AddChartImageMenu(QChartView& view);

}  // namespace orvex
