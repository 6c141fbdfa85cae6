#!/usr/bin/env bash
# Records a journey in real time through SDL's disk sound driver, then measures what was heard:
#   scripts/measure-sound.sh [JOURNEY [FOLDER]]     record (tests/journeys/sound.journey, build/dev/sound), then measure
#   scripts/measure-sound.sh --again FOLDER         measure an earlier recording again
# For each stretch of one music: its level, peak, samples at full scale, silences, and which of the clips that
# sounded it is most like. For each effect: its own level, and how far it rose above what sounded just before.
set -euo pipefail
cd "$(dirname "$0")/.."

rate=22050
raw=(-t raw -r "$rate" -e signed -b 16 -c 1)

if [[ ${1:-} == --again ]]; then
    folder=${2:?a folder of an earlier recording}
else
    journey=${1:-tests/journeys/sound.journey}
    folder=${2:-build/dev/sound}
    build/dev/bin/mirrel-drive --listen "$folder" --shots "$folder" "$journey"
fi
marks=$folder/marks.tsv
[[ -s $marks ]] || { echo "no marks in $folder" >&2; exit 1; }

# "RMS PEAK" in dBFS of SECONDS from START of FILE (sox arguments first).
level() {
    local start=$1 length=$2
    shift 2
    sox "$@" -n trim "$start" "$length" stats 2>&1 |
        awk '/^RMS lev dB/ {rms = $4} /^Pk lev dB/ {peak = $4} END {printf "%s %s", rms, peak}'
}

# The shape of a spectrum: the mean power in sixth-octave bands from 80 Hz to 5 kHz, less the mean of the bands.
shape() {
    local start=$1 length=$2
    shift 2
    sox "$@" -n trim "$start" "$length" stat -freq 2>&1 | awk '
        /^[0-9.]+ +[0-9.e+-]+$/ && $1 >= 80 && $1 < 5000 { band = int(6 * log($1 / 80) / log(2)); sum[band] += $2; n[band]++ }
        END {
            for (b = 0; b < 36; b++) { v[b] = 10 * log((n[b] ? sum[b] / n[b] : 0) + 1e-12) / log(10); mean += v[b] / 36 }
            for (b = 0; b < 36; b++) printf "%.1f ", v[b] - mean
        }'
}

distance() { awk -v a="$1" -v b="$2" 'BEGIN { n = split(a, x); split(b, y); for (i = 1; i <= n; i++) s += (x[i] - y[i]) ^ 2; printf "%.1f", sqrt(s / n) }'; }

# The music clip most like SECONDS of the recording from START: each is compared at the same place, as a track
# starts from its beginning with its stretch. "name distance", in dB a band.
closest() {
    local start=$1 length=$2 file=$3 heard clip best=- best_distance=1e9 d
    heard=$(shape "${start}s" "${length}s" "${raw[@]}" "$file")
    for clip in "$folder"/clips/bgm*.wav; do
        [[ -e $clip ]] || continue
        d=$(distance "$heard" "$(shape "$((start - $4))s" "${length}s" "$clip")")
        if awk -v d="$d" -v b="$best_distance" 'BEGIN { exit !(d < b) }'; then best=$(basename "$clip" .wav) best_distance=$d; fi
    done
    printf '%s %s' "$best" "$best_distance"
}

echo "# Music: each stretch between changes of the music, from half a second in"
printf '%-4s %8s %7s  %-9s %-14s %7s %7s %8s %8s  %s\n' life from secs music "sounds as" "RMS dB" "peak dB" clipped "silent s" "scenes that came"
for life in $(cut -f1 "$marks" | sort -nu); do
    file=$folder/life-$life.raw
    [[ -s $file ]] || continue
    total=$(($(stat -c %s "$file") / 2))
    # The stretches: "from to music scenes-entered".
    awk -F'\t' -v life="$life" -v total="$total" '
        $1 != life { next }
        $4 == "music" { if (n) print from, $2, music, (scenes ? scenes : "-"); from = $2; music = $5; scenes = ""; n++ }
        $4 == "scene" && $5 ~ /^\+/ && n { scenes = scenes (scenes ? "," : "") substr($5, 2) }
        END { if (n) print from, total, music, (scenes ? scenes : "-") }' "$marks" >"$folder/stretches-$life.txt"
    # Samples at full scale, and the seconds that lie in 100 ms windows quieter than -60 dBFS, for each stretch.
    sox "${raw[@]}" "$file" -t dat - | awk -v rate="$rate" -v list="$folder/stretches-$life.txt" '
        BEGIN { while ((getline line < list) > 0) { split(line, f, " "); n++; from[n] = f[1] + rate / 2; to[n] = f[2] }; s = 1; window = rate / 10 }
        /^;/ { next }
        {
            while (s <= n && i >= to[s]) s++
            if (s <= n && i >= from[s]) {
                v = $2; if (v >= 0.99996 || v <= -1) clip[s]++
                sq += v * v; if (++w == window) { if (sq / w < 1e-6) quiet[s] += 0.1; sq = 0; w = 0 }
            }
            i++
        }
        END { for (k = 1; k <= n; k++) printf "%d %.1f\n", clip[k], quiet[k] }' >"$folder/counts-$life.txt"
    paste -d' ' "$folder/stretches-$life.txt" "$folder/counts-$life.txt" |
        while read -r from to music scenes clipped quiet; do
            start=$((from + rate / 2))
            ((to - start > rate)) || continue
            length=$(((to - start) < 6 * rate ? to - start : 6 * rate))
            read -r rms peak <<<"$(level "${start}s" "${length}s" "${raw[@]}" "$file")"
            read -r heard away <<<"$(closest "$start" "$length" "$file" "$from")"
            # No music: nothing in particular, as long as no track is close.
            [[ $music == - ]] && awk -v d="$away" 'BEGIN { exit !(d > 6) }' && heard=-
            printf '%-4s %8.1f %7.1f  %-9s %-14s %7s %7s %8s %8s  %s\n' "$life" "$(bc -l <<<"$from / $rate")" \
                "$(bc -l <<<"($to - $from) / $rate")" "$music" "$heard ($away)" "$rms" "$peak" "$clipped" "$quiet" "$scenes"
        done
    echo "life $life: $total samples recorded, the device had taken $(awk -F'\t' -v l="$life" '$1 == l && $4 == "end" {print $2}' "$marks") at its end"
done

echo
echo "# Looping effects: when each began, and how long it sounded until it was stopped or its life ended"
awk -F'\t' -v rate="$rate" '
    $4 == "loop" && $5 !~ /^bgm/ { key = $1 " " $5; if (!(key in began)) { began[key] = $2; order[++n] = key } }
    $4 == "stop" && ($1 " " $5) in began { key = $1 " " $5; printf "%-16s life %s at %7.1f s: %6.1f s, stopped\n", $5, $1, began[key] / rate, ($2 - began[key]) / rate; delete began[key] }
    $4 == "end" { for (key in began) { split(key, k, " "); if (k[1] == $1) { printf "%-16s life %s at %7.1f s: %6.1f s, until the end\n", k[2], k[1], began[key] / rate, ($2 - began[key]) / rate; delete began[key] } } }
' "$marks"

echo
echo "# Effects: the clip's own level, and how far the recording rose while it sounded (its first half second at most)"
echo "# over the quieter of the quarter second before it (or before the run of effects that it follows within half a"
echo "# second) and the quarter second after it; under 1 dB counts as unheard"
echo "# \"at volume\" is the clip's RMS at the volume that it was started with, the music's RMS stands in the table above"
printf '%-16s %5s %9s %9s %9s %9s %9s %8s\n' effect times "clip RMS" "clip pk" "at volume" "min rise" "mean rise" "unheard"
awk -F'\t' '$4 == "sound" || ($4 == "loop" && $5 !~ /^bgm/) { print $1, $2, $5, $6 }' "$marks" | sort -k1,1n -k2,2n -s |
    awk -v rate="$rate" '{ if ($1 != life || $2 - last > rate / 2) quiet = $2; life = $1; last = $2; print $1, $2, quiet, $3, $4 }' |
    while read -r life at quiet name volume; do
        file=$folder/life-$life.raw
        before=$((quiet > rate / 4 ? quiet - rate / 4 : 0))
        read -r was _ <<<"$(level "${before}s" "$((quiet - before + 1))s" "${raw[@]}" "$file")"
        length=$(soxi -s "$folder/clips/$name.wav")
        span=$((length < rate / 2 ? length : rate / 2))
        read -r now _ <<<"$(level "${at}s" "${span}s" "${raw[@]}" "$file")"
        # What follows it stands in for what went before when the music stops as it starts.
        read -r after _ <<<"$(level "$((at + length))s" "$((rate / 4))s" "${raw[@]}" "$file")"
        echo "$name $was $now $volume $after"
    done | awk '
    function fix(x) { return x == "-inf" ? -120 : x }
    {
        rise = fix($3) - (fix($5) < fix($2) ? fix($5) : fix($2)); n[$1]++; sum[$1] += rise; volume[$1] += ($4 > 0 ? 20 * log($4) / log(10) : -120)
        if (!($1 in low) || rise < low[$1]) low[$1] = rise; if (rise < 1) unheard[$1]++
    }
    END { for (name in n) print name, n[name], low[name], sum[name] / n[name], unheard[name] + 0, volume[name] / n[name] }' | sort |
    while read -r name times low mean unheard gain; do
        read -r rms peak <<<"$(level 0 "$(soxi -D "$folder/clips/$name.wav")" "$folder/clips/$name.wav")"
        printf '%-16s %5d %9s %9s %9.1f %9.1f %9.1f %8d\n' "$name" "$times" "$rms" "$peak" "$(bc -l <<<"$rms + $gain")" \
            "$low" "$mean" "$unheard"
    done
