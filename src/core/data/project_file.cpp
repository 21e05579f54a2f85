#include "data/project_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>

#include <fmt/format.h>

#include "base/error.h"
#include "base/input_file.h"
#include "base/messages.h"
#include "base/parse.h"
#include "base/text_forms.h"

namespace orvex {

namespace {

// Attribute access on the reader's current element, without copying names or values.
class TAttributes {
 public:
  explicit TAttributes(xmlTextReaderPtr reader) : Reader_(reader) {}

  template <typename TFn>
  void ForEach(TFn&& fn) {
    // Plain attributes are read straight off the element the reader stands on, which is a
    // good part quicker on a ten-year file than stepping the reader through them.
    const xmlNode* element = xmlTextReaderCurrentNode(Reader_);
    if (element && element->type == XML_ELEMENT_NODE && AllPlain(*element)) {
      for (const xmlAttr* a = element->properties; a; a = a->next) {
        const auto* name = reinterpret_cast<const char*>(a->name);
        const auto* value = a->children ? reinterpret_cast<const char*>(a->children->content) : "";
        fn(std::string_view(name ? name : ""), std::string_view(value ? value : ""));
      }
      return;
    }
    if (xmlTextReaderMoveToFirstAttribute(Reader_) != 1) return;
    do {
      const auto* name = reinterpret_cast<const char*>(xmlTextReaderConstName(Reader_));
      const auto* value = reinterpret_cast<const char*>(xmlTextReaderConstValue(Reader_));
      fn(std::string_view(name ? name : ""), std::string_view(value ? value : ""));
    } while (xmlTextReaderMoveToNextAttribute(Reader_) == 1);
    xmlTextReaderMoveToElement(Reader_);
  }

 private:
  // No namespace prefix and a value of one text (no entity reference in it): what the reader
  // would give for the attribute is then exactly its name and that text.
  static bool AllPlain(const xmlNode& element) {
    for (const xmlAttr* a = element.properties; a; a = a->next) {
      if (a->ns) return false;
      if (a->children && (a->children->type != XML_TEXT_NODE || a->children->next)) return false;
    }
    return true;
  }

  xmlTextReaderPtr Reader_;
};

// The Read*Attribute rules: a present attribute overwrites the field, a missing one leaves it.
void ReadNumberAttribute(std::string_view value, float& field) { field = ParseNumber(value); }
void ReadTextAttribute(std::string_view value, std::string& field) { field = value; }
// Any 16-bit number is kept as it stands, as the file format always allowed.
void ReadDataTypeAttribute(std::string_view value, TDataType& field) {
  field = static_cast<TDataType>(ParseInt16(value));
}

void ReadMetDataAttributes(xmlTextReaderPtr reader, TPVGISMetData& data) {
  TAttributes(reader).ForEach([&](std::string_view name, std::string_view value) {
    if (name == "Latitude")
      ReadNumberAttribute(value, data.Latitude);
    else if (name == "Longitude")
      ReadNumberAttribute(value, data.Longitude);
    else if (name == "DatabaseName")
      ReadTextAttribute(value, data.DatabaseName);
    else if (name == "FromYear")
      ReadTextAttribute(value, data.FromYear);
    else if (name == "ToYear")
      ReadTextAttribute(value, data.ToYear);
    else if (name == "DataType")
      ReadDataTypeAttribute(value, data.DataType);
  });
}

void ReadMetDayAttributes(xmlTextReaderPtr reader, TPVGISMetDay& day) {
  TAttributes(reader).ForEach([&](std::string_view name, std::string_view value) {
    if (name == "Date")
      ReadTextAttribute(value, day.Date);
    else if (name == "Declination")
      ReadNumberAttribute(value, day.Declination);
    else if (name == "TimeOffset")
      ReadNumberAttribute(value, day.TimeOffset);
    else if (name == "IrradiationProDay")
      ReadNumberAttribute(value, day.IrradiationProDay);
    else if (name == "AverageAirTemp")
      ReadNumberAttribute(value, day.AverageAirTemp);
  });
}

void ReadMetHourAttributes(xmlTextReaderPtr reader, TPVGISMetHour& hour) {
  TAttributes(reader).ForEach([&](std::string_view name, std::string_view value) {
    if (name == "Time")
      ReadNumberAttribute(value, hour.Time);
    else if (name == "SunHeight")
      ReadNumberAttribute(value, hour.SunHeight);
    else if (name == "Azimut")
      ReadNumberAttribute(value, hour.Azimut);
    else if (name == "AirTemp")
      ReadNumberAttribute(value, hour.AirTemp);
  });
}

void ReadRadiations(xmlTextReaderPtr reader, TPVGISMetHour& hour) {
  std::optional<int16_t> index;
  bool hasDirect = false, hasDiffuse = false, hasReflected = false;
  // The values are only used once the index is known; it may stand anywhere.
  std::string directText, diffuseText, reflectedText;
  TAttributes(reader).ForEach([&](std::string_view name, std::string_view value) {
    if (name == "Index")
      index = ParseInt16(value);
    else if (name == "IDIR")
      directText = value, hasDirect = true;
    else if (name == "IDIFF")
      diffuseText = value, hasDiffuse = true;
    else if (name == "IReflected")
      reflectedText = value, hasReflected = true;
  });
  if (!index || *index < 0 || *index >= PlaneCount) return;
  const auto p = static_cast<size_t>(*index);
  if (hasDirect) ReadNumberAttribute(directText, hour.IDIR[p]);
  if (hasDiffuse) ReadNumberAttribute(diffuseText, hour.IDIFF[p]);
  if (hasReflected) ReadNumberAttribute(reflectedText, hour.IReflected[p]);
}

// A day is a few kilobytes: growing the vector day by day would copy a ten-year set over and
// over, so room for the years the set names is made at once (never beyond the reading limit).
void ReserveDays(TPVGISMetData& data) {
  if (data.DataType != DataTypeDaily) return;
  const std::optional<long long> from = TryParseInteger(data.FromYear);
  const std::optional<long long> to = TryParseInteger(data.ToYear);
  if (!from || !to || *to < *from || *to - *from >= 100) return;
  data.Days.reserve(
      std::min<std::size_t>(static_cast<std::size_t>(*to - *from + 1) * 366, MaxProjectDays));
}

bool Named(xmlTextReaderPtr reader, const char* name) {
  return std::strcmp(reinterpret_cast<const char*>(xmlTextReaderConstName(reader)), name) == 0;
}

// The user horizon of the set; a damaged one is left out, with a note, and the rest still loads.
void ReadUserHorizon(xmlTextReaderPtr reader, TPVGISMetData& data, std::string* note) {
  std::optional<std::string> heights;
  TAttributes(reader).ForEach([&](std::string_view name, std::string_view value) {
    if (name == "Heights") heights = std::string(value);
  });
  try {
    data.Horizon = ParseHorizonHeights(heights.value_or(""));
  } catch (const TOrvexError& damaged) {
    data.Horizon = {};
    if (note) *note = Msg(TMsg::ProjectHorizonDropped, damaged.what());
  }
}

}  // namespace

void WriteNumberAttribute(TXmlWriter& writer, const char* name, float value) {
  writer.Attribute(name, FormatGeneral(value, 5, '.'));
}

void WriteTextAttribute(TXmlWriter& writer, const char* name, std::string_view text) {
  writer.Attribute(name, text);
}

namespace {

void AppendNumberAttribute(std::string& markup, const char* name, float value) {
  markup += ' ';
  markup += name;
  markup += "=\"";
  AppendGeneral(markup, value, 5, '.');
  markup += '"';
}

}  // namespace

void WriteMetHour(TXmlWriter& writer, const TPVGISMetHour& hour) {
  // An hour holds only numbers: its markup is built here in one piece and handed to the
  // writer whole, which keeps a ten-year project file quick to save.
  std::string markup = "<PVGISMetHour";
  AppendNumberAttribute(markup, "Time", hour.Time);
  AppendNumberAttribute(markup, "SunHeight", hour.SunHeight);
  AppendNumberAttribute(markup, "Azimut", hour.Azimut);
  AppendNumberAttribute(markup, "AirTemp", hour.AirTemp);
  // Night hours (no horizontal diffuse light) carry no radiation at all.
  if (!(hour.IDIFF[HorizontalPlane] > 0)) {
    markup += "/>";
    writer.Raw(markup);
    return;
  }
  markup += '>';
  for (int i = 0; i < PlaneCount; ++i) {
    const auto p = static_cast<size_t>(i);
    markup += "<Radiations";
    AppendNumberAttribute(markup, "Index", static_cast<float>(i));
    AppendNumberAttribute(markup, "IDIR", hour.IDIR[p]);
    AppendNumberAttribute(markup, "IDIFF", hour.IDIFF[p]);
    AppendNumberAttribute(markup, "IReflected", hour.IReflected[p]);
    markup += "/>";
  }
  markup += "</PVGISMetHour>";
  writer.Raw(markup);
}

void WriteMetDay(TXmlWriter& writer, const TPVGISMetDay& day) {
  writer.StartElement("PVGISMetDay");
  WriteTextAttribute(writer, "Date", day.Date);
  WriteNumberAttribute(writer, "Declination", day.Declination);
  WriteNumberAttribute(writer, "TimeOffset", day.TimeOffset);
  WriteNumberAttribute(writer, "IrradiationProDay", day.IrradiationProDay);
  WriteNumberAttribute(writer, "AverageAirTemp", day.AverageAirTemp);
  for (const TPVGISMetHour& hour : day.HourRecords) WriteMetHour(writer, hour);
  writer.EndElement();
}

void WriteMetData(TXmlWriter& writer, const TPVGISMetData& data, bool withDays, bool withHorizon) {
  writer.StartElement("PVGISMetData");
  WriteNumberAttribute(writer, "Latitude", data.Latitude);
  WriteNumberAttribute(writer, "Longitude", data.Longitude);
  WriteTextAttribute(writer, "DatabaseName", data.DatabaseName);
  WriteTextAttribute(writer, "FromYear", data.FromYear);
  WriteTextAttribute(writer, "ToYear", data.ToYear);
  WriteNumberAttribute(writer, "DataType", static_cast<float>(data.DataType));
  if (withHorizon && data.Horizon.IsSet()) {
    writer.StartElement("UserHorizon");
    WriteTextAttribute(writer, "Heights", HorizonHeightsText(data.Horizon));
    writer.EndElement();
  }
  if (withDays)
    for (const TPVGISMetDay& day : data.Days) WriteMetDay(writer, day);
  writer.EndElement();
}

void SaveProjectFile(const std::string& path, const TPVGISMetData& data) {
  WriteXmlFileAtomically(path, "utf-8", [&](TXmlWriter& writer) {
    writer.StartElement("OrvexProject");
    WriteMetData(writer, data, true, true);
    writer.EndElement();
  });
}

namespace {

// What can be told of a file before the parser sees it, in the words of a project file.
void CheckProjectFileHead(const std::string& path) {
  CheckInputFile(path, TInputFileKind::Project, MaxProjectFileBytes);
  switch (ClassifyHead(path)) {
    case TXmlHead::Empty:
      throw TOrvexError(Msg(TMsg::ProjectEmpty, path));
    case TXmlHead::NotXml:
      throw TOrvexError(Msg(TMsg::ProjectNotXml, path));
    default:
      break;
  }
}

}  // namespace

std::optional<TPVGISMetData> LoadProjectFile(const std::string& path, std::string* note) {
  CheckProjectFileHead(path);
  TXmlReader reader = OpenXmlFile(path);
  xmlTextReaderPtr r = reader.Get();
  std::optional<TPVGISMetData> result;
  std::optional<TPVGISMetData> current;
  TPVGISMetDay* day = nullptr;
  TPVGISMetHour* hour = nullptr;
  int hourCount = 0;
  // One pass over the stream; depth tells which level an element belongs to, and an element
  // of another name switches its level off so that nothing below it is read.
  while (ReadNextNode(reader)) {
    if (xmlTextReaderNodeType(r) != XML_READER_TYPE_ELEMENT) continue;
    switch (xmlTextReaderDepth(r)) {
      case 1:
        if (current) result = std::move(current);
        current.reset();
        day = nullptr;
        hour = nullptr;
        if (Named(r, "PVGISMetData")) {
          current.emplace();
          ReadMetDataAttributes(r, *current);
          ReserveDays(*current);
        }
        break;
      case 2:
        day = nullptr;
        hour = nullptr;
        if (current && Named(r, "PVGISMetDay")) {
          if (current->Days.size() >= MaxProjectDays)
            throw TOrvexError(Msg(TMsg::ProjectTooManyDays, MaxProjectDays, path));
          day = &current->Days.emplace_back();
          ReadMetDayAttributes(r, *day);
          hourCount = 0;
        } else if (current && Named(r, "UserHorizon")) {
          ReadUserHorizon(r, *current, note);
        }
        break;
      case 3:
        hour = nullptr;
        if (day && Named(r, "PVGISMetHour")) {
          if (hourCount < 24) {
            hour = &day->HourRecords[static_cast<size_t>(hourCount)];
            ReadMetHourAttributes(r, *hour);
          }
          ++hourCount;  // hours beyond the 24th are ignored
        }
        break;
      case 4:
        if (hour && Named(r, "Radiations")) ReadRadiations(r, *hour);
        break;
      default:
        break;
    }
  }
  if (current) result = std::move(current);
  return result;
}

}  // namespace orvex
