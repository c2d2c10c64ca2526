import { useSyncExternalStore } from 'react';
import type { UpdateController, UpdateSnapshot } from './controller';

export function useUpdateSnapshot(controller: UpdateController): UpdateSnapshot {
  return useSyncExternalStore(controller.subscribe, controller.getSnapshot);
}
