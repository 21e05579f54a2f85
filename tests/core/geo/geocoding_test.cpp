/*
 * Pins how an address becomes a request URL, how the XML reply becomes a list of hits and how a
 * position becomes a map link. The expected strings are byte exact, so a change in parameter order
 * or number format fails here. Location builds one location element, and the reply tests join
 * several of them inside the wrapper elements that GeocodeReplyHits walks through.
 */
#include "geo/geocoding.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>

#include "base/error.h"
#include "base/percent_encode.h"
#include "geo/map_link.h"

namespace orvex {
namespace {

TEST(Geocoding, EncodingOfTheAddress) {
  // The encoders run one after the other: ő becomes the UTF-8 bytes C5 91, which percent encoding
  // then writes as %C5%91.
  EXPECT_EQ(PercentEncode(EncodeUtf8("Szeged, Fő tér 1")), "Szeged%2C%20F%C5%91%20t%C3%A9r%201");
  // U+1F600 is two UTF-16 halves, each written as three bytes of its own.
  EXPECT_EQ(EncodeUtf8("\xF0\x9F\x98\x80"), "\xED\xA0\xBD\xED\xB8\x80");
  EXPECT_EQ(GeocodingRequestUrl("https://g", "KEY1", ""),
            "https://g/geocoding/v1/address?key=KEY1&inFormat=kpv&outFormat=xml&location="
            "&thumbMaps=false");
}

TEST(Geocoding, FindNodeFollowsOnlyTheFirstMatch) {
  const std::string xml = "<r><a><b>1</b></a><a><c>2</c><d><e/>x</d></a><t> </t></r>";
  xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr, 0);
  const xmlNodePtr root = xmlDocGetRootElement(doc);
  // A semicolon separates the path steps, and the first step is looked up among the children of
  // root.
  EXPECT_EQ(NodeText(root, "a;b"), "1");
  EXPECT_EQ(FindNode(root, "a;c"), nullptr);  // c sits under the second a only
  EXPECT_EQ(FindNode(root, ""), nullptr);
  EXPECT_EQ(NodeText(root, "a"), "");  // holds elements, not only text
  EXPECT_EQ(NodeText(root, "t"), " ");
  EXPECT_EQ(NodeText(root, "missing"), "");
  xmlFreeDoc(doc);
}

std::string Location(const char* quality, const char* city, const char* street, const char* lat,
                     const char* lng) {
  return std::string("<location><street>") + street +
         "</street><adminArea6></adminArea6>"
         "<adminArea5>" +
         city +
         "</adminArea5><adminArea1>HU</adminArea1><postalCode>1051"
         "</postalCode><geocodeQuality>" +
         quality + "</geocodeQuality><displayLatLng><latLng><lat>" + lat + "</lat><lng>" + lng +
         "</lng></latLng></displayLatLng></location>";
}

TEST(Geocoding, HitsOfAReply) {
  const std::string reply =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><response><results><result>"
      "<locations>" +
      Location("COUNTRY", "", "", "47", "19") +
      Location("CITY", "Budapest", "", "47.4979", "19.0402") +
      Location("STREET", "Szeged", "Fő tér", "46.25", "x") +
      Location("CITY", "Late", "", "1", "1") + "</locations></result></results></response>";
  const auto hits = GeocodeReplyHits(reply);
  ASSERT_EQ(hits.size(), 1u);  // COUNTRY dropped; the bad longitude ends the walk
  // The trailing blanks are part of the expected text, although the street of this hit is empty.
  EXPECT_EQ(hits[0].Description, "HU 1051 Budapest  ");
  EXPECT_FLOAT_EQ(hits[0].Position.Latitude().ToDecimal(), 47.4979f);

  // Unusable replies give an empty list instead of an exception.
  for (const char* bad : {"", "not xml", "<response><results/></response>",
                          "<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><r>&e;</r>"})
    EXPECT_TRUE(GeocodeReplyHits(bad).empty()) << bad;

  // An empty location still counts as a hit with coordinates of 0, unlike the unreadable "x"
  // above, which stops the walk.
  const auto noCoordinates = GeocodeReplyHits(
      "<r><results><result><locations><location/></locations></result></results></r>");
  ASSERT_EQ(noCoordinates.size(), 1u);
  EXPECT_EQ(noCoordinates[0].Position.Latitude().ToDecimal(), 0);
}

// A hundred hits are listed; one more refuses the whole reply with a message rather than
// holding and listing a flood of them.
TEST(Geocoding, MoreHitsThanTheLimitAreRefused) {
  const auto reply = [](std::size_t count) {
    std::string xml = "<response><results><result><locations>";
    for (std::size_t i = 0; i < count; ++i) xml += Location("CITY", "Szeged", "", "46.25", "20.15");
    return xml + "</locations></result></results></response>";
  };
  EXPECT_EQ(GeocodeReplyHits(reply(MaxGeocodeHits)).size(), MaxGeocodeHits);
  try {
    GeocodeReplyHits(reply(MaxGeocodeHits + 1));
    // Without this line a call that returns normally would let the test pass.
    ADD_FAILURE() << "no error for " << MaxGeocodeHits + 1 << " hits";
  } catch (const TOrvexError& error) {
    // The 100 is written out here while the counts above follow MaxGeocodeHits, so the two must
    // change together.
    EXPECT_EQ(std::string(error.what()),
              "A címkeresés több mint 100 találatot adott; adja meg pontosabban a címet.");
  }
}

TEST(MapLink, DefaultAndSouthernPositions) {
  TGPSPos position;
  position.Latitude().FromDecimal(47.433334f);
  position.Longitude().FromDecimal(19.183332f);
  EXPECT_EQ(MapLink(position, "https://maps.example"),
            "https://maps.example/maps/place/47°26'0.0\"N+19°10'60.0\"E/@47.433334,19.183332");
  position.Latitude().FromDecimal(-33.8568f);
  position.Longitude().FromDecimal(151.2153f);
  // South shows as a letter after the unsigned degrees but as a minus sign in the decimal part.
  const std::string link = MapLink(position, "");
  EXPECT_NE(link.find("\"S+151°"), std::string::npos) << link;
  EXPECT_NE(link.find("\"E/@-33.856800,151.215302"), std::string::npos) << link;
}

}  // namespace
}  // namespace orvex
