import { api, errorMessage, useBusy } from '../../../frame';
import type { AdhocPayload, QueueItem, SoftwareChangePayload } from '../model/queueRequest';
import type { TabContext } from './tabContext';
import type { LineMessage } from './TabMessageLine';

export interface QueueRequestInput {
  askReason: TabContext['askReason'];
  question: string;
  itemFor: (notes: string) => QueueItem<SoftwareChangePayload> | QueueItem<AdhocPayload>;
  // The tab's line once the queue has taken the request.
  queued: string;
  show: (message: LineMessage) => void;
}

// Asks why, then sends the tab's request to the approval queue; the outcome becomes the tab's line.
export function useQueueRequest({ askReason, question, itemFor, queued, show }: QueueRequestInput) {
  const [requesting, runRequest] = useBusy();
  const onRequest = () =>
    askReason(question, (notes) =>
      void runRequest(async () => {
        try {
          const item = itemFor(notes);
          await api.submitQueueItem({ ...item, payload: { ...item.payload } });
          show({ tone: 'success', text: queued });
        } catch (e) {
          show({ tone: 'error', text: errorMessage(e) });
        }
      }),
    );
  return { requesting, onRequest };
}
