#pragma once
#include <QString>

class QChartView;

namespace orvex {

// Writes what the chart view shows now: a PNG of its pixels, or an SVG drawing when the name
// ends in ".svg". Any other ending, or a file that cannot be written, throws TOrvexError naming
// the file, and no part of a picture is left behind.
void SaveChartImage(QChartView& view, const QString& path);

// Throws the error SaveChartImage would for a name that ends in neither ".png" nor ".svg", so
// that a command refuses it before any work.
void CheckChartImageName(const QString& path);

}  // namespace orvex
