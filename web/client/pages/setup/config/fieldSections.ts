import { microsoftLinks } from '../../../frame';
import type { SetupFieldKey } from './setupRecord';

export interface SetupField {
  key: SetupFieldKey;
  label: string;
  placeholder?: string;
  hint?: string;
  type?: 'email' | 'text';
}

export interface FieldSection {
  title: string;
  initiallyOpen: boolean;
  note?: string;
  fields: SetupField[];
}

const guid = 'xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx';

export const companyFields: SetupField[] = [
  { key: 'companyName', label: 'Company Full Name', placeholder: 'Contoso Defense Systems LLC', hint: 'Used in report headers and email subjects' },
  { key: 'companyShortName', label: 'Short Name / Abbreviation', placeholder: 'CDS' },
  { key: 'tenantDomain', label: 'Tenant Domain', placeholder: 'contoso.onmicrosoft.us', hint: `GCC High tenant domain (${microsoftLinks.initialDomain})` },
  { key: 'primaryDomain', label: 'Primary Domain', placeholder: 'contoso.example' },
];

export const appRegistrationFields: SetupField[] = [
  { key: 'tenantId', label: 'Tenant ID', placeholder: guid },
  { key: 'clientId', label: 'Client ID (Application ID)', placeholder: guid },
];

export const fieldSections: FieldSection[] = [
  {
    title: 'Email Configuration',
    initiallyOpen: true,
    note: 'Requires: Mail.Send permission on the app registration. The From address must be a real mailbox in the tenant.',
    fields: [
      { key: 'fromEmail', label: 'From Email Address', placeholder: 'compliance@contoso.example', hint: 'Must be a licensed mailbox in your GCC High tenant', type: 'email' },
      { key: 'toEmails', label: 'Report Recipients (comma-separated)', placeholder: 'it@contoso.example, security@contoso.example' },
    ],
  },
  {
    title: 'SharePoint Evidence Repository',
    initiallyOpen: true,
    fields: [
      { key: 'sharepointUrl', label: 'SharePoint Site URL', placeholder: 'contoso.sharepoint.us/sites/Compliance', hint: 'GCC High SharePoint URL (without https://)' },
      { key: 'evidenceLibraryPath', label: 'Evidence Library Path', placeholder: 'Shared Documents/Compliance/Evidence/AutoExports' },
    ],
  },
];

export const pathFields: FieldSection = {
  title: 'Script & File Paths',
  initiallyOpen: false,
  note: "Only change these if you're using a different directory layout on the new server.",
  fields: [
    { key: 'scriptsDirPrimary', label: 'Primary Scripts Directory', placeholder: 'C:\\Compliance' },
    { key: 'scriptsDirSecondary', label: 'Secondary Scripts Directory', placeholder: 'C:\\Users\\Administrator\\Documents\\Compliance' },
    { key: 'reportsBaseDir', label: 'Reports Base Directory', placeholder: 'C:\\Compliance\\Evidence\\AutoExports' },
    { key: 'certPath', label: 'Certificate Path (.pfx)', placeholder: 'C:\\Compliance\\Certs\\compliance.pfx' },
    {
      key: 'breakGlassAccounts',
      label: 'Break-Glass / Emergency Access Account UPNs (comma-separated)',
      placeholder: 'breakglass1@contoso.onmicrosoft.us, breakglass2@contoso.onmicrosoft.us',
      hint: 'These accounts are excluded from PIM permanent-admin alerts. Each company uses different names for these.',
    },
  ],
};
