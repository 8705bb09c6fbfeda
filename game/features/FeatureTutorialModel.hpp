#pragma once
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"

// What a feature's tutorial popup shows: a title key, and the subtitle and description keys and
// picture names in the order of the popup's texts and images.
class FeatureTutorialModel {
 public:
  using AttrPtr = Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>;

  static constexpr const char* _kTutorialTitle = "tutorial_title_tid";
  static constexpr const char* _kTutorialTitles = "tutorial_titles_tid";
  static constexpr const char* _kTutorialDescriptions = "tutorial_desc_tid";
  static constexpr const char* _kTutorialImages = "tutorial_images";

  // The entry's first row (of a list, or of a dictionary's values; an empty entry reads as an
  // empty row). Missing keys read empty.
  void SetConfig(const AttrPtr& featureConfig);

  const std::string& TutorialMainTitleTid() const { return _tutorialMainTitleTid; }
  const std::vector<AttrPtr>& TidTutorialTitles() const { return _tidTutorialTitles; }
  const std::vector<AttrPtr>& TidTutorialDescriptions() const { return _tidTutorialDescriptions; }
  const std::vector<AttrPtr>& TutorialImages() const { return _tutorialImages; }

 private:
  std::string _tutorialMainTitleTid;
  std::vector<AttrPtr> _tidTutorialTitles;
  std::vector<AttrPtr> _tidTutorialDescriptions;
  std::vector<AttrPtr> _tutorialImages;
};
