// Reading a text form file into a root component keeping what cannot be read (see
// TReader::SetKeepUnknown): unknown classes become placeholders, unknown properties stay as read,
// and writing the root back stores every unchanged part as it was.
#pragma once

#include "classes/Component.h"
#include "classes/Reader.h"

#include <string_view>
#include <vector>

// Answers what was kept.
std::vector<TKeptPart> ReadComponentTextKeeping(TComponent* Root, std::string_view Text);
