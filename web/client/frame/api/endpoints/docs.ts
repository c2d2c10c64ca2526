import { apiAddress, tokenParam } from '../base';
import { apiRequest } from '../request';
import { query } from '../query';
import { fetchText } from '../text';

export type DocKind = 'policy' | 'procedure';

export interface DocTemplate {
  category: string;
  filename: string;
  relPath: string;
}

export interface DocArtifact {
  kind: string;
  filename: string;
  mtime: string;
  size: number;
}

export interface GenerateDocRequest {
  kind: DocKind | string;
  relPath: string;
  controlId: string | null;
}

export interface GenerateDocAnswer {
  ok: boolean;
  downloadUrl?: string;
  error?: string;
}

export interface ControlRequirement {
  kind?: string;
  name?: string;
  [field: string]: unknown;
}

export interface RequiredTemplate {
  templateBase: string;
  diskFile?: string;
}

// One document family a control needs, with the templates it is generated from.
export interface DocRequirement {
  label: string;
  baseId: string;
  templates: RequiredTemplate[];
}

export interface LinkedDoc {
  filename: string;
  templatePath?: string;
  generatedAt?: string;
}

export interface ControlDocLinks {
  policies?: LinkedDoc[];
  procedures?: LinkedDoc[];
}

export interface ControlDocLink {
  controlId: string;
  kind: DocKind | string;
  filename: string;
}

export const docEndpoints = {
  getControlRequirements: (controlId: string) =>
    apiRequest<{ requirements?: ControlRequirement[]; policies?: DocRequirement[]; procedures?: DocRequirement[]; [field: string]: unknown }>(
      'GET',
      `/docs/requirements${query({ controlId })}`,
    ),
  inheritanceMatrixUrl: () => apiAddress(`/docs/inheritance-matrix?${tokenParam()}`),
  getInheritanceMatrix: () => fetchText('/docs/inheritance-matrix'),
  listPolicies: () => apiRequest<DocTemplate[]>('GET', '/docs/policies'),
  listProcedures: () => apiRequest<DocTemplate[]>('GET', '/docs/procedures'),
  listArtifacts: () => apiRequest<DocArtifact[]>('GET', '/docs/artifacts'),
  getControlDocLinks: (controlId: string) =>
    apiRequest<ControlDocLinks>('GET', `/docs/artifacts/for-control${query({ controlId })}`),
  removeControlDocLink: (link: ControlDocLink) => apiRequest('DELETE', '/docs/artifacts/for-control', link),
  generateDoc: (request: GenerateDocRequest) => apiRequest<GenerateDocAnswer>('POST', '/docs/generate', request),
  rawDocUrl: (kind: string, relPath: string) => apiAddress(`/docs/raw${query({ kind, relPath })}`),
  artifactUrl: (kind: string, name: string) => apiAddress(`/docs/artifact${query({ kind, name })}`),
};
