import { act, render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { lazyPart, useLazyPart, type LazyPart } from './lazyPart';

type Part = () => string;

// A module whose fetch the test settles by hand.
function chunk() {
  const settle: { arrive: () => void; fail: (error: Error) => void } = { arrive: () => {}, fail: () => {} };
  const load = vi.fn(
    () =>
      new Promise<{ Card: Part }>((resolve, reject) => {
        settle.arrive = () => resolve({ Card: () => 'the card' });
        settle.fail = reject;
      }),
  );
  return { part: lazyPart(load, 'Card'), load, settle };
}

function Owner({ part, wanted, onFailure = () => {} }: { part: LazyPart<Part>; wanted: boolean; onFailure?: (error: unknown) => void }) {
  const Card = useLazyPart(part, wanted, onFailure);
  return <p>{Card ? Card() : 'nothing'}</p>;
}

describe('a lazily fetched part', () => {
  it('is not fetched until it is wanted', () => {
    const { part, load } = chunk();
    render(<Owner part={part} wanted={false} />);
    expect(load).not.toHaveBeenCalled();
    expect(screen.getByText('nothing')).toBeInTheDocument();
  });

  it('is fetched once for every owner that wants it, and drawn when it arrives', async () => {
    const { part, load, settle } = chunk();
    render(
      <>
        <Owner part={part} wanted />
        <Owner part={part} wanted />
      </>,
    );
    expect(screen.getAllByText('nothing')).toHaveLength(2);
    await act(async () => settle.arrive());
    expect(screen.getAllByText('the card')).toHaveLength(2);
    expect(load).toHaveBeenCalledTimes(1);
  });

  it('is drawn at once by an owner that wants it after it arrived, and not while unwanted', async () => {
    const { part, settle } = chunk();
    const { rerender } = render(<Owner part={part} wanted />);
    await act(async () => settle.arrive());
    rerender(<Owner part={part} wanted={false} />);
    expect(screen.getByText('nothing')).toBeInTheDocument();
    rerender(<Owner part={part} wanted />);
    expect(screen.getByText('the card')).toBeInTheDocument();
  });

  it('tells its owner of a failed fetch, and fetches again when next wanted', async () => {
    const { part, load, settle } = chunk();
    const onFailure = vi.fn();
    const { rerender } = render(<Owner part={part} wanted onFailure={onFailure} />);
    await act(async () => settle.fail(new Error('offline')));
    expect(onFailure).toHaveBeenCalledWith(new Error('offline'));
    expect(screen.getByText('nothing')).toBeInTheDocument();

    rerender(<Owner part={part} wanted={false} onFailure={onFailure} />);
    rerender(<Owner part={part} wanted onFailure={onFailure} />);
    expect(load).toHaveBeenCalledTimes(2);
    await act(async () => settle.arrive());
    expect(screen.getByText('the card')).toBeInTheDocument();
  });
});
