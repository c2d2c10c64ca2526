import { apiAddress, tokenParam } from '../base';
import { apiRequest, type JsonObject } from '../request';

export type PoamSeverity = 'Low' | 'Medium' | 'High' | 'Critical';
export type PoamStatus = 'Open' | 'In Progress' | 'Complete' | 'Risk Accepted' | 'Deferred';

export interface PoamItem {
  id: number;
  controlId: string;
  title: string;
  description?: string;
  resources?: string;
  severity: PoamSeverity | string;
  status: PoamStatus | string;
  targetDate?: string;
  ownerUsername?: string;
  createdAt?: string;
  closedAt?: string | null;
  closedByUsername?: string | null;
}

export type PoamDraft = Omit<PoamItem, 'id' | 'createdAt' | 'closedAt' | 'closedByUsername'>;

export interface PoamGap {
  id: string;
  title?: string;
  family?: string;
  status?: string;
  [field: string]: unknown;
}

export interface PoamGaps {
  implemented: number;
  totalControls: number;
  gaps: PoamGap[];
  gapsWithoutPoam: PoamGap[];
}

export const poamEndpoints = {
  getPoam: () => apiRequest<PoamItem[]>('GET', '/poam'),
  getPoamGaps: () => apiRequest<PoamGaps>('GET', '/poam/gaps'),
  createPoamFromGaps: (selection?: JsonObject) =>
    apiRequest<{ created: PoamItem[] }>('POST', '/poam/from-gaps', selection ?? {}),
  createPoam: (item: PoamDraft) => apiRequest<PoamItem>('POST', '/poam', item),
  updatePoam: (id: number, changes: Partial<PoamItem>) => apiRequest<PoamItem>('PATCH', `/poam/${id}`, changes),
  deletePoam: (id: number) => apiRequest('DELETE', `/poam/${id}`),
  poamCsvUrl: () => apiAddress(`/poam/export.csv?${tokenParam()}`),
};
