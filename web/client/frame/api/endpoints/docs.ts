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

export const docEndpoints = {
  getControlRequirements: (controlId: string) =>
    apiRequest<{ requirements?: ControlRequirement[]; [field: string]: unknown }>(
      'GET',
      `/docs/requirements${query({ controlId })}`,
    ),
  inheritanceMatrixUrl: () => apiAddress(`/docs/inheritance-matrix?${tokenParam()}`),
  getInheritanceMatrix: () => fetchText('/docs/inheritance-matrix'),
  listPolicies: () => apiRequest<DocTemplate[]>('GET', '/docs/policies'),
  listProcedures: () => apiRequest<DocTemplate[]>('GET', '/docs/procedures'),
  listArtifacts: () => apiRequest<DocArtifact[]>('GET', '/docs/artifacts'),
  generateDoc: (request: GenerateDocRequest) => apiRequest<GenerateDocAnswer>('POST', '/docs/generate', request),
  rawDocUrl: (kind: string, relPath: string) => apiAddress(`/docs/raw${query({ kind, relPath })}`),
  artifactUrl: (kind: string, name: string) => apiAddress(`/docs/artifact${query({ kind, name })}`),
};
