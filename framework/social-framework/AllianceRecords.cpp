/*
 * Stamps a join with the time its data is constructed, which the manager later sends and records
 * locally.
 */
#include "framework/social-framework/AllianceRecords.hpp"

#include "framework/utils/TimeUtils.hpp"

namespace Lanternfold::Social {

JoinExtraData::JoinExtraData() : Timestamp(Utils::TimeUtils::Timestamp()) {}

JoinExtraData::JoinExtraData(std::string origin)
    : Origin(std::move(origin)), Timestamp(Utils::TimeUtils::Timestamp()) {}

}  // namespace Lanternfold::Social
