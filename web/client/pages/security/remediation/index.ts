export type { RemediationRecommendation } from './mappings/recommendation';
export { policyTemplateFor, type PolicyTemplate } from './mappings/policyTemplates';
export { asrRuleFor } from './mappings/asrRules';
export { wingetPackageFor } from './mappings/wingetPackages';
export { psQuote, psArgumentText, psCommentText, psSafeText } from './script/powershellQuote';
export { generateRemediationScript, type RemediationPlanInput } from './script/remediationScript';
export { remediationBranch, type RemediationBranch } from './script/scriptBodies';
export { recommendedValues, type RecommendedValue, type RecommendationSource } from './settings/recommendedValues';
export { invalidPaths, type InvalidPath } from './settings/invalidPaths';
export {
  recommendationForOmaUri,
  recommendationForSettingDefinition,
  type OmaUriRecommendation,
} from './settings/settingLookups';
export { gradeSetting, type SettingGrade } from './settings/settingGrade';
export { BaselinePanel } from './baseline/BaselinePanel';
