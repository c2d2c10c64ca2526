import { fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { serverFile } from '../api/serverFile';
import { serverFileAddress } from './address';
import { openInBrowser, openServerFile, setFileLinkAddress, setFileOpener, type FileRequest } from './opener';
import { ServerFileLink } from './ServerFileLink';

const base = 'https://srv.example';
let seen: FileRequest[];

beforeEach(() => {
  localStorage.clear();
  localStorage.setItem('rizovor.serverUrl', base);
  localStorage.setItem('token', 'tk');
  seen = [];
  setFileOpener((request) => seen.push(request));
});
afterEach(() => {
  setFileOpener(openInBrowser);
  setFileLinkAddress(serverFileAddress);
});

describe('the file opener', () => {
  it('hands the file, its address and the mode to the opener in place', () => {
    openServerFile(serverFile('/poam/export.csv'), 'download');
    expect(seen).toEqual([{ file: serverFile('/poam/export.csv'), address: `${base}/api/poam/export.csv?token=tk`, mode: 'download' }]);
  });

  it('opens in a new window without opener by default', () => {
    setFileOpener(openInBrowser);
    const open = vi.spyOn(window, 'open').mockImplementation(() => null);
    openServerFile(serverFile('/compliance/ssp'));
    expect(open).toHaveBeenCalledWith(`${base}/api/compliance/ssp?token=tk`, '_blank', 'noopener,noreferrer');
  });

  it('a link keeps its address and opens through the opener on click', () => {
    render(<ServerFileLink file={serverFile('/compliance/evidence/AC/a.pdf')}>a.pdf</ServerFileLink>);
    const link = screen.getByRole('link', { name: 'a.pdf' });
    expect(link).toHaveAttribute('href', `${base}/api/compliance/evidence/AC/a.pdf?token=tk`);
    expect(link).toHaveAttribute('rel', 'noopener noreferrer');
    expect(fireEvent.click(link)).toBe(false);
    expect(seen.map((r) => r.mode)).toEqual(['view']);
  });

  it("a link carries the address of the rule in force, so a new tab gets the file too, and a click still goes to the opener", () => {
    setFileLinkAddress((file) => `/demo/index.html?demo=1&file=${encodeURIComponent(file.path)}`);
    render(<ServerFileLink file={serverFile('/poam/export.csv')}>export</ServerFileLink>);
    const link = screen.getByRole('link', { name: 'export' });
    expect(link).toHaveAttribute('href', '/demo/index.html?demo=1&file=%2Fpoam%2Fexport.csv');
    fireEvent.click(link);
    expect(seen.map((r) => r.address)).toEqual([`${base}/api/poam/export.csv?token=tk`]);
  });
});
