#pragma once

/// All that a record's header needs in order to declare `void Describe(JsonFields& fields);` (see JsonMapping.h).
namespace engine {

class Json;
class JsonFields;
struct JsonRules;
template <class T>
struct JsonCodec;

} // namespace engine
