import { FormField } from '../../../frame';

// The name the uploaded script carries in Intune, above the line naming the group it is assigned to.
export function ScriptNameField({ name, onName, groupLine }: { name: string; onName: (name: string) => void; groupLine: string }) {
  return (
    <>
      <FormField label="Intune script display name">
        <input className="field" value={name} onChange={(e) => onName(e.target.value)} />
      </FormField>
      <p className="text-sm text-slate-600">{groupLine}</p>
    </>
  );
}
