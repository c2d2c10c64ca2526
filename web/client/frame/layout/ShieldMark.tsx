import shieldUrl from '../../../shared/shield.svg';

export function ShieldMark({ size = 32, className = '' }: { size?: number; className?: string }) {
  return <img src={shieldUrl} width={size} height={size} alt="" aria-hidden className={className} />;
}
