import { apiAddress, storedToken } from './base';

export interface ReportStreamEvent {
  type: string;
  [field: string]: unknown;
}

function parseEvent(piece: string): ReportStreamEvent | null {
  if (!piece.startsWith('data: ')) return null;
  try {
    return JSON.parse(piece.slice(6)) as ReportStreamEvent;
  } catch {
    return null;
  }
}

// Runs a report and hands each server-sent `data:` event to `onEvent`, then a final `{ type: "end" }`.
export async function runReportStream(typeId: string, onEvent: (event: ReportStreamEvent) => void): Promise<void> {
  const response = await fetch(apiAddress(`/reports/${typeId}/run`), {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', Authorization: `Bearer ${storedToken()}` },
  });
  const decoder = new TextDecoder('utf-8');
  let buffer = '';
  const flush = () => {
    const pieces = buffer.split('\n\n');
    buffer = pieces.pop() ?? '';
    for (const piece of pieces) {
      const event = parseEvent(piece);
      if (event) onEvent(event);
    }
  };
  const reader = response.body?.getReader();
  if (reader) {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      buffer += decoder.decode(value, { stream: true });
      flush();
    }
  }
  buffer += decoder.decode();
  flush();
  onEvent({ type: 'end' });
}
