/*
 * Builds the request address for a geocoding search and turns the XML reply into named positions.
 * The address text goes from UTF-8 through UTF-16 units to bytes and is then percent-encoded as
 * one query value. A reply is parsed into a tree that lives only for the call. The walk over its
 * locations reads the fields by relative paths, and the coordinate texts become a position in the
 * result's constructor, whose failure ends the walk.
 */
#include "geo/geocoding.h"

#include <libxml/parser.h>
#include <memory>

#include "base/error.h"
#include "base/messages.h"
#include "base/parse.h"
#include "base/percent_encode.h"
#include "base/utf8.h"
#include "data/xml_io.h"

namespace orvex {

namespace {

struct TDocFree {
  void operator()(xmlDocPtr doc) const noexcept { xmlFreeDoc(doc); }
};
using TXmlDoc = std::unique_ptr<xmlDoc, TDocFree>;

// UTF-8 to UTF-16 code units; a broken sequence becomes U+FFFD.
std::u16string ToUtf16(std::string_view text) {
  std::u16string out;
  for (size_t i = 0; i < text.size();) {
    const TUtf8Char c = DecodeUtf8(text, i);
    char32_t cp = c.Length ? c.CodePoint : 0xFFFD;
    // A broken sequence has length 0; stepping one byte keeps the loop moving.
    const size_t length = c.Length ? c.Length : 1;
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give 0xD83D and the lower ten, 0x200,
      // give 0xDE00.
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
    i += length;
  }
  return out;
}

}  // namespace

TGPSResult::TGPSResult(std::string description, const std::string& latitude,
                       const std::string& longitude)
    : Description(std::move(description)) {
  Position.Latitude().FromText(latitude);
  Position.Longitude().FromText(longitude);
}

std::string EncodeUtf8(std::string_view text) {
  std::string bytes;
  for (const char16_t unit : ToUtf16(text)) {
    if (unit < 0x80) {
      bytes += static_cast<char>(unit);
    } else if (unit < 0x800) {
      bytes += static_cast<char>(0xC0 + (unit >> 6));
      bytes += static_cast<char>(0x80 + (unit & 0x3F));
    } else {
      // Surrogate halves come here one by one: 0xD83D becomes ED A0 BD and 0xDE00 becomes ED B8
      // 80.
      bytes += static_cast<char>(0xE0 + (unit >> 12));
      bytes += static_cast<char>(0x80 + ((unit >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 + (unit & 0x3F));
    }
  }
  return bytes;
}

std::string GeocodingRequestUrl(const std::string& baseAddress, const std::string& accessKey,
                                std::string_view address) {
  // The key goes in encoded too: whatever the settings file holds, it stays one query value.
  return baseAddress + "/geocoding/v1/address?key=" + PercentEncode(accessKey) +
         "&inFormat=kpv&outFormat=xml&location=" + PercentEncode(EncodeUtf8(address)) +
         "&thumbMaps=false";
}

xmlNodePtr FindNode(xmlNodePtr element, std::string path) {
  if (!element) return nullptr;
  // CutField takes the first name off path, which is a copy, so the rest goes down to the
  // recursive call: results first, then result;locations.
  const std::string name = CutField(path, ";", true);
  if (name.empty()) return nullptr;
  for (xmlNodePtr child = element->children; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE || name != reinterpret_cast<const char*>(child->name))
      continue;
    // Only the first child of that name is followed, even when the rest is not under it.
    return path.empty() ? child : FindNode(child, path);
  }
  return nullptr;
}

std::string NodeText(xmlNodePtr element, const std::string& path) {
  const xmlNodePtr node = FindNode(element, path);
  if (!node) return "";
  // xmlNodeGetContent would join the text of all descendants, so a node with child elements is
  // turned away first.
  for (xmlNodePtr child = node->children; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE) return "";
  xmlChar* content = xmlNodeGetContent(node);
  std::string text = content ? reinterpret_cast<const char*>(content) : "";
  xmlFree(content);
  return text;
}

std::vector<TGPSResult> GeocodeReplyHits(std::string_view reply) {
  std::vector<TGPSResult> hits;
  // A small reply: a tree is fine. No DTD, no entities, no network.
  InstallSafeXmlLoader();
  TXmlDoc doc(xmlReadMemory(reply.data(), static_cast<int>(reply.size()), nullptr, nullptr,
                            XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!doc || doc->intSubset || doc->extSubset) return hits;
  const xmlNodePtr locations =
      FindNode(xmlDocGetRootElement(doc.get()), "results;result;locations");
  if (!locations) return hits;
  // Kept as a flag because a throw inside the try would be swallowed by the handler for bad
  // coordinates, which returns the hits.
  bool tooMany = false;
  try {
    for (xmlNodePtr c = locations->children; c; c = c->next) {
      if (c->type != XML_ELEMENT_NODE) continue;
      if (NodeText(c, "geocodeQuality") == "COUNTRY") continue;
      // Tested before adding and after the COUNTRY filter: exactly 100 hits pass, and a 101st that
      // would count ends the walk.
      if (hits.size() == MaxGeocodeHits) {
        tooMany = true;
        break;
      }
      // A missing part reads as empty but its separator stays, so a lone adminArea5 has two spaces
      // on either side.
      const std::string description = NodeText(c, "adminArea1") + " " + NodeText(c, "postalCode") +
                                      " " + NodeText(c, "adminArea5") + " " +
                                      NodeText(c, "adminArea6") + " " + NodeText(c, "street");
      hits.emplace_back(description, NodeText(c, "displayLatLng;latLng;lat"),
                        NodeText(c, "displayLatLng;latLng;lng"));
    }
  } catch (const TOrvexError&) {
    return hits;  // a bad coordinate ends the walk; the hits before it stay
  }
  if (tooMany) throw TOrvexError(Msg(TMsg::TooManyGeocodeHits, MaxGeocodeHits));
  return hits;
}

}  // namespace orvex
