import { api, errorMessage, useBusy } from '../../../frame';
import { canUpload, scriptPackage } from '../model/scriptRequests';
import { uploadMessage, type ScriptTab } from '../model/uploadMessage';
import type { TabContext } from './tabContext';
import type { LineMessage } from './TabMessageLine';

export interface ScriptUploadInput {
  tab: ScriptTab;
  script: string;
  name: string;
  group: Pick<TabContext, 'groupId' | 'groupName'>;
  show: (message: LineMessage) => void;
}

// Uploads a tab's built script to Intune, assigned to the group; the answer or the failure becomes the tab's line.
// What it returns is what the tab's upload button takes.
export function useScriptUpload({ tab, script, name, group, show }: ScriptUploadInput) {
  const [uploading, runUpload] = useBusy();
  const uploadReady = canUpload(script, name);
  const onUpload = () => {
    if (!uploadReady) return;
    void runUpload(async () => {
      try {
        const answer = await api.uploadToIntune(scriptPackage({ tab }, name, script, group.groupId));
        show(uploadMessage(tab, answer, group.groupName));
      } catch (e) {
        show({ tone: 'error', text: errorMessage(e) });
      }
    });
  };
  return { uploadReady, uploading, onUpload };
}
