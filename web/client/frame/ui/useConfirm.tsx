import { useCallback, useState, type ReactElement } from 'react';
import { ConfirmDialog, type ConfirmDescriptor } from './ConfirmDialog';

// `[dialog, ask]`: render `dialog` once in the page, call `ask({...})` to open it.
export function useConfirm(): [ReactElement, (descriptor: ConfirmDescriptor) => void] {
  const [descriptor, setDescriptor] = useState<ConfirmDescriptor | null>(null);
  const close = useCallback(() => setDescriptor(null), []);
  return [<ConfirmDialog dialog={descriptor} onClose={close} />, setDescriptor];
}
