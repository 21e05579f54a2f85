#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/metdata.h"
#include "data/xml_io.h"

namespace orvex {

// Element writers of the data model, shared by the project file and the energy-program files.
// Numbers are written in the general form with 5 significant digits and a point.
void WriteNumberAttribute(TXmlWriter& writer, const char* name, float value);
void WriteTextAttribute(TXmlWriter& writer, const char* name, std::string_view text);
// `withHorizon`: the set's user horizon as a "UserHorizon" element (the project file only).
void WriteMetData(TXmlWriter& writer, const TPVGISMetData& data, bool withDays,
                  bool withHorizon = false);
void WriteMetDay(TXmlWriter& writer, const TPVGISMetDay& day);
void WriteMetHour(TXmlWriter& writer, const TPVGISMetHour& hour);

// The project file: "OrvexProject" holding one "PVGISMetData" with every day, and its user
// horizon, when set, as an element "UserHorizon" with the attribute "Heights" ("0,10,20,...").
void SaveProjectFile(const std::string& path, const TPVGISMetData& data);

// Bounds of what a project file may hold: a 19-year set is about 7000 days and 130 MB.
inline constexpr size_t MaxProjectDays = 10000;
inline constexpr std::uintmax_t MaxProjectFileBytes = std::uintmax_t{512} << 20;

// Reads a project file. Every "PVGISMetData" child of the document element is read into a
// fresh set; the last one read is returned. Nothing is returned for a file without one. A file
// that is not well-formed, has a DTD, holds a number that cannot be read, is empty, is not a
// regular file or exceeds a bound above throws TOrvexError and gives nothing: the caller's set
// stays as it was.
// A file without "UserHorizon" (older ones) loads with no user horizon; one whose element cannot
// be read loads without it too, and `note` (when given) gets a message saying so.
std::optional<TPVGISMetData> LoadProjectFile(const std::string& path, std::string* note = nullptr);

}  // namespace orvex
