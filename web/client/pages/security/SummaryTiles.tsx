import type { ExposureScore, Load, SecureScore, SecurityAlert, SecurityDevice } from '../../frame';
import { textTone, Tile, Tiles } from '../../frame';
import { severityStyle } from './model/severity';
import { criticalAlertCount, exposureFigure, nonCompliantCount, secureScoreFigure } from './model/summaryTiles';

export interface SummaryTilesProps {
  alerts: Pick<Load<SecurityAlert[]>, 'data' | 'loading'>;
  score: SecureScore | null | undefined;
  exposure: ExposureScore | null | undefined;
  devices: Pick<Load<SecurityDevice[] | null>, 'data' | 'loading'>;
  criticalFilterOn: boolean;
  onCritical: () => void;
  onDevices: () => void;
}

export function SummaryTiles({ alerts, score, exposure, devices, criticalFilterOn, onCritical, onDevices }: SummaryTilesProps) {
  const critical = alerts.data ? criticalAlertCount(alerts.data) : null;
  const secure = secureScoreFigure(score);
  const exposed = exposureFigure(exposure);
  const nonCompliant = devices.data ? nonCompliantCount(devices.data) : null;
  return (
    <div data-tour="security-summary">
      <Tiles columns={4}>
        <div className={`grid ${criticalFilterOn ? 'rounded-xl ring-2 ring-red-500' : ''}`}>
          <Tile
            label={`${severityStyle('critical').label} Alerts`}
            value={<span className={critical ? textTone.red : textTone.grey}>{critical === null ? (alerts.loading ? '…' : '-') : critical}</span>}
            tone={critical ? 'red' : 'grey'}
            onClick={onCritical}
            title="Show critical alerts"
          />
        </div>
        <Tile
          label="Secure Score"
          value={<span className={textTone[secure.tone]}>{secure.value}</span>}
          tone={secure.tone}
          percent={secure.percent}
          hint={secure.detail}
        />
        <Tile
          label="Exposure Score"
          value={<span className={textTone[exposed.tone]}>{exposed.value}</span>}
          tone={exposed.tone}
          percent={exposed.percent}
        />
        <Tile
          label="Non-Compliant"
          value={<span className={nonCompliant ? textTone.red : textTone.grey}>{nonCompliant === null ? (devices.loading ? '…' : '-') : nonCompliant}</span>}
          tone={nonCompliant ? 'red' : 'grey'}
          onClick={onDevices}
          title="Show devices"
        />
      </Tiles>
    </div>
  );
}
