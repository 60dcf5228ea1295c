#!/usr/bin/env python3
"""formconv against the Free Pascal peer as whole processes (start-up, reading the file,
converting, writing the file), text to binary and binary to text, in one run.

usage: bench/formconv-process.py [BUILD_DIR] [COMPONENTS] [RUNS]
  BUILD_DIR   build tree with bin/formconv (default: build)
  COMPONENTS  size of the generated form (default: 20000, about 7.8 MB of text)
  RUNS        runs of each program and direction, taken in turns (default: 15)

The form comes from shared/tools/gen-big-form.py (seed 7); its binary form from the peer. Each
line gives the fastest and the median run, in wall time and in CPU time (user + system) of the
process, and how many times faster formconv is. On a busy machine the CPU times are the steadier
figures.

formconv replaces OUT durably (a temporary file synced to the disk, renamed over OUT, the folder
synced), which the peer does not; the wall time waits for the disk. The line "formconv -" writes
the same conversion to standard output, redirected to a file, so the share of that wait shows.
"""
import os
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SHARED = os.path.join(ROOT, '..', 'shared')


def run_once(argv, stdout_path=None):
    """Wall and CPU seconds of one run of argv, which must succeed (its standard output going to
    stdout_path when given)."""
    start = time.perf_counter()
    with open(stdout_path or os.devnull, 'wb') as stdout:
        child = subprocess.Popen(argv, stdout=stdout)
        _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    if status != 0:
        sys.exit(f'failed: {" ".join(argv)}')
    return wall, usage.ru_utime + usage.ru_stime


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else 'build'
    components = int(sys.argv[2]) if len(sys.argv) > 2 else 20000
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    formconv = os.path.join(ROOT, build, 'bin', 'formconv')
    work = f'/tmp/rvx-formconv-process-{os.getpid()}'
    os.makedirs(work)
    text, binary = os.path.join(work, 'form.txt'), os.path.join(work, 'form.bin')
    out = os.path.join(work, 'out')
    subprocess.run([sys.executable, os.path.join(SHARED, 'tools', 'gen-big-form.py'),
                    str(components), '7', text], check=True)
    peer = subprocess.run(['sh', os.path.join(SHARED, 'tools', 'fpc-peer', 'build.sh'),
                           os.path.join(ROOT, build, 'fpc-peer')],
                          check=True, capture_output=True, text=True).stdout.strip()
    subprocess.run([peer, 't2b', text, binary], check=True)
    print(f'form: {components} components, {os.path.getsize(text)} bytes of text, '
          f'{os.path.getsize(binary)} bytes of binary; {runs} runs each, in turns')

    directions = [('text -> binary', 'binary', text, 't2b'),
                  ('binary -> text', 'text', binary, 'b2t')]
    for name, target, source, peer_command in directions:
        times = {'formconv': [], 'formconv -': [], 'peer': []}
        for _ in range(runs):
            times['formconv'].append(run_once([formconv, '--to', target, source, out]))
            times['formconv -'].append(run_once([formconv, '--to', target, source, '-'], out))
            times['peer'].append(run_once([peer, peer_command, source, out]))
        summary = {}
        for who, samples in times.items():
            wall = [w for w, _ in samples]
            cpu = [c for _, c in samples]
            summary[who] = (min(wall), statistics.median(wall), min(cpu), statistics.median(cpu))
            print(f'{name:15} {who:10}  wall min {summary[who][0] * 1000:7.1f} ms  '
                  f'median {summary[who][1] * 1000:7.1f} ms   '
                  f'cpu min {summary[who][2] * 1000:7.1f} ms  median {summary[who][3] * 1000:7.1f} ms')
        for ours in ('formconv', 'formconv -'):
            ratio = [p / max(f, 1e-9) for p, f in zip(summary['peer'], summary[ours])]
            print(f'{name:15} {ours:10}  is {ratio[0]:.1f}x (wall min), {ratio[1]:.1f}x '
                  f'(wall median), {ratio[2]:.1f}x (cpu min), {ratio[3]:.1f}x (cpu median) the peer')
    for name in os.listdir(work):
        os.remove(os.path.join(work, name))
    os.rmdir(work)


if __name__ == '__main__':
    main()
