#pragma once
// The message envelope: one JSON object with the message name and, optionally, its parameters,
// travelling as one text between the game and the app's Java side.

#include <string>

namespace tg {
class Ref;
}

namespace bridge {

inline constexpr const char* kNameKey = "calling_method_name";
inline constexpr const char* kParamsKey = "calling_method_params";

// The Java side's class (slash path), its receiver and the receiver's signature.
inline constexpr const char* kJavaClass = "co/mopsalt/twirlgala/AndroidNDKHelper";
inline constexpr const char* kJavaReceiver = "RecieveCppMessage";
inline constexpr const char* kJavaReceiverSignature = "(Ljava/lang/String;)V";

// The envelope text: compact (no spaces or line breaks), every non-ASCII character escaped as
// \uXXXX. params as NDKHelper::GetJsonFromObject converts it; without a JSON form there is no
// params member. "" when name is empty.
std::string encodeEnvelope(const std::string& name, tg::Ref* params);

// The envelope text of name with params given as JSON text (any JSON value; "" for none), in the
// same form. "" with why in error when name is empty or params is not JSON.
std::string composeEnvelope(const std::string& name, const std::string& paramsJson, std::string& error);

} // namespace bridge
