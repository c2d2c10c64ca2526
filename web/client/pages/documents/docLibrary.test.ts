import { describe, expect, it } from 'vitest';
import { artifactsOfKind, groupTemplates, sizeInKb, usableTemplates } from './docLibrary';

const template = (category: string, filename: string) => ({ category, filename, relPath: `${category}/${filename}` });

describe('groupTemplates', () => {
  it('orders groups by their first template and keeps the server order inside each', () => {
    const groups = groupTemplates([
      template('Access_Control', 'AC-001.docx'),
      template('Incident_Response', 'IR-001.docx'),
      template('Access_Control', 'AC-002.docx'),
      template('Awareness', 'AT-001.docx'),
    ]);
    expect(groups.map((g) => [g.heading, g.templates.map((t) => t.filename)])).toEqual([
      ['Access Control', ['AC-001.docx', 'AC-002.docx']],
      ['Incident Response', ['IR-001.docx']],
      ['Awareness', ['AT-001.docx']],
    ]);
  });

  it.each([
    ['System_and_Communications_Protection', 'System and Communications Protection'],
    ['__lead', '  lead'],
    ['Plain', 'Plain'],
  ])('heads category %s as "%s"', (category, heading) => {
    expect(groupTemplates([template(category, 'x.docx')])[0].heading).toBe(heading);
  });
});

describe('answers of odd shape', () => {
  it.each([
    ['not an array', { templates: [] }],
    ['null', null],
  ])('templates answer %s gives no templates', (_, answer) => {
    expect(usableTemplates(answer)).toEqual([]);
  });

  it('drops templates without a path and names a template without a file name by its path', () => {
    expect(usableTemplates([{ id: 'pol-1', name: 'Acceptable Use Policy' }, { relPath: 'AC/a.docx' }, null])).toEqual([
      { category: '', filename: 'AC/a.docx', relPath: 'AC/a.docx' },
    ]);
  });

  it('keeps generated documents of its own kind only', () => {
    const answer = [
      { kind: 'policy', filename: 'p.docx', mtime: '2026-01-02T03:04:05Z', size: 2048 },
      { kind: 'procedure', filename: 'q.docx', mtime: '2026-01-02T03:04:05Z', size: 10 },
      { kind: 'policy', name: 'no file name' },
      { kind: 'policy', filename: 'odd-size.docx', size: '12' },
    ];
    expect(artifactsOfKind(answer, 'policy').map((a) => [a.filename, a.size])).toEqual([
      ['p.docx', 2048],
      ['odd-size.docx', 0],
    ]);
    expect(artifactsOfKind(answer, 'procedure').map((a) => a.filename)).toEqual(['q.docx']);
    expect(artifactsOfKind({ items: answer }, 'policy')).toEqual([]);
  });
});

describe('sizeInKb', () => {
  it.each([
    [1536, '1.5'],
    [0, '0.0'],
    [1024 * 1024, '1024.0'],
    [1075, '1.0'],
  ])('%i bytes -> %s', (bytes, kb) => {
    expect(sizeInKb(bytes)).toBe(kb);
  });
});
