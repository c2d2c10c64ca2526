import { describe, expect, it } from 'vitest';
import { codePhrase, productLabel, remediationTypeLabel } from './codeLabels';

describe('codes as words', () => {
  it.each([
    ['ConfigurationChange', 'Configuration change'],
    ['AttentionRequired', 'Attention required'],
    ['Update', 'Update'],
    ['SecurityControls', 'Security controls'],
    ['newAlert', 'New alert'],
    ['inProgress', 'In progress'],
    ['MFARequired', 'MFA required'],
    ['ASR', 'ASR'],
    ['already fine', 'Already fine'],
    ['', '-'],
    [null, '-'],
  ])('%s reads %s', (code, phrase) => {
    expect(codePhrase(code)).toBe(phrase);
  });

  it.each([
    ['ConfigurationChange', 'Configuration change'],
    [undefined, 'Unknown'],
    ['', 'Unknown'],
  ])('remediation type %s reads %s', (type, label) => {
    expect(remediationTypeLabel(type)).toBe(label);
  });

  it.each([
    ['windows_11', 'Windows 11'],
    ['windows11', 'Windows 11'],
    ['chrome', 'Chrome'],
    ['jre', 'Java Runtime Environment'],
    ['edge_chromium_based', 'Microsoft Edge'],
    ['Microsoft Defender', 'Microsoft Defender'],
    ['Windows', 'Windows'],
    ['Entra ID', 'Entra ID'],
    ['  ', '-'],
    [undefined, '-'],
  ])('product %s reads %s', (product, label) => {
    expect(productLabel(product)).toBe(label);
  });
});
