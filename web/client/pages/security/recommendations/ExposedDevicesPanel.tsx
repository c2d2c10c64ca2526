import { useState } from 'react';
import type { ExposedDevice } from '../../../frame';
import { localDateTime, StatusChip, textTone } from '../../../frame';
import { exposureLevelTone, healthTone, riskScoreTone } from '../model/chips';
import { lastSeenTone, splitExposedDevices } from '../model/exposedDevices';
import { relativeAge } from '../model/relativeAge';
import { Panel } from '../parts/Panel';

export function ExposedDevicesPanel({ devices }: { devices: ExposedDevice[] }) {
  const [open, setOpen] = useState(false);
  const { fresh, staleCount } = splitExposedDevices(devices);
  if (fresh.length === 0) return null;
  const heading = (
    <>
      Top Exposed Devices ({fresh.length})
      {staleCount > 0 && <span className="ml-2 text-xs font-normal text-slate-500">+{staleCount} stale (no sync &gt;30d) hidden</span>}
    </>
  );
  return (
    <Panel heading={heading} open={open} onToggle={() => setOpen(!open)} dataTour="security-exposed">
      <div className="overflow-x-auto">
        <table className="w-full text-sm">
          <thead>
            <tr className="border-b border-slate-200 text-left text-xs text-slate-500 uppercase">
              {['Device', 'OS', 'Risk Score', 'Exposure', 'Health', 'Last Sync (MDE)'].map((h) => (
                <th key={h} scope="col" className="px-2 py-2">
                  {h}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {fresh.slice(0, 10).map((d) => (
              <tr key={d.id} className="border-b border-slate-100">
                <td className="px-2 py-2 font-medium">{d.computerDnsName || d.id}</td>
                <td className="px-2 py-2">
                  {d.osPlatform || '-'} {d.osVersion ?? ''}
                </td>
                <td className={`px-2 py-2 ${textTone[riskScoreTone(d.riskScore)]}`}>{d.riskScore || '-'}</td>
                <td className="px-2 py-2">
                  <StatusChip tone={exposureLevelTone(d.exposureLevel)}>{d.exposureLevel || 'Unknown'}</StatusChip>
                </td>
                <td className={`px-2 py-2 ${textTone[healthTone(d.healthStatus)]}`}>{d.healthStatus || '-'}</td>
                <td className={`px-2 py-2 ${textTone[lastSeenTone(d.lastSeen)]}`} title={localDateTime(d.lastSeen) || undefined}>
                  {relativeAge(d.lastSeen)}
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    </Panel>
  );
}
