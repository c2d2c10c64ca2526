import { useCallback, useEffect, useRef, useState } from 'react';
import { api, errorMessage, type AutoVerifyResult } from '../../frame';

export const AUTO_VERIFIED_KEY = 'cmmc_autoverified';

function sessionValue(): string | null {
  try {
    return window.sessionStorage.getItem(AUTO_VERIFIED_KEY);
  } catch {
    return null;
  }
}

function markVerified(): void {
  try {
    window.sessionStorage.setItem(AUTO_VERIFIED_KEY, '1');
  } catch {
    // Without session storage the next visit verifies again, which is harmless.
  }
}

export interface AutoVerify {
  verifying: boolean;
  result: AutoVerifyResult | null;
  error: string;
  run: () => void;
}

// Verification of every scriptable control: once per browser session on its own, and on demand.
export function useAutoVerify(isAdmin: boolean, onVerified: () => void): AutoVerify {
  const [verifying, setVerifying] = useState(false);
  const [result, setResult] = useState<AutoVerifyResult | null>(null);
  const [error, setError] = useState('');
  const running = useRef(false);
  const started = useRef(false);
  const mounted = useRef(true);
  const onVerifiedRef = useRef(onVerified);
  onVerifiedRef.current = onVerified;

  const run = useCallback(async () => {
    if (running.current) return;
    running.current = true;
    setVerifying(true);
    setResult(null);
    setError('');
    try {
      const answer = await api.autoVerifyControls();
      markVerified();
      if (!mounted.current) return;
      setResult(answer ?? ({} as AutoVerifyResult));
      onVerifiedRef.current();
    } catch (e) {
      if (mounted.current) setError(errorMessage(e));
    } finally {
      running.current = false;
      if (mounted.current) setVerifying(false);
    }
  }, []);

  useEffect(() => {
    mounted.current = true;
    if (isAdmin && !started.current && sessionValue() === null) {
      started.current = true;
      void run();
    }
    return () => {
      mounted.current = false;
    };
  }, [isAdmin, run]);

  return { verifying, result, error, run: () => void run() };
}
