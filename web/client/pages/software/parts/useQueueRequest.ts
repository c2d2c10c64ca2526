import { api, errorMessage, useBusy } from '../../../frame';
import type { AdhocPayload, QueueItem, SoftwareChangePayload } from '../model/queueRequest';
import type { TabContext } from './tabContext';
import type { LineMessage } from './TabMessageLine';

// Asks why, then sends the tab's request to the approval queue; the outcome becomes the tab's line.
export function useQueueRequest(ctx: Pick<TabContext, 'askReason'>, show: (message: LineMessage) => void) {
  const [requesting, runRequest] = useBusy();
  const request = (question: string, itemFor: (notes: string) => QueueItem<SoftwareChangePayload> | QueueItem<AdhocPayload>, queued: string) =>
    ctx.askReason(question, (notes) =>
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
  return { requesting, request };
}
