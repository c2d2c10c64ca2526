import { api, errorMessage, useBusy } from '../../../frame';
import { canUpload, scriptPackage } from '../model/scriptRequests';
import { uploadMessage, type ScriptTab } from '../model/uploadMessage';
import type { TabContext } from './tabContext';
import type { LineMessage } from './TabMessageLine';

// Uploads a tab's built script to Intune, assigned to the group; the answer or the failure becomes the tab's line.
export function useScriptUpload(tab: ScriptTab, ctx: Pick<TabContext, 'groupId' | 'groupName'>, show: (message: LineMessage) => void) {
  const [uploading, runUpload] = useBusy();
  const upload = (script: string, name: string) => {
    if (!canUpload(script, name)) return;
    void runUpload(async () => {
      try {
        const answer = await api.uploadToIntune(scriptPackage({ tab }, name, script, ctx.groupId));
        show(uploadMessage(tab, answer, ctx.groupName));
      } catch (e) {
        show({ tone: 'error', text: errorMessage(e) });
      }
    });
  };
  return { uploading, upload };
}
